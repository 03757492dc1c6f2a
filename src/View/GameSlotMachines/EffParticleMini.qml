// The burst at another player's seat when he wins the mini or mega jackpot: gold sparkles, and a
// coin that flashes in a few frames.
import QtQuick
import Kit

Particles {
    readonly property bool mayOverlap: true

    width: 220
    height: 220
    kind: "sparkles"
    count: 22
    seconds: 1.4
    color: "#ffd966"
    visible: false

    SpriteAnimation {
        objectName: "EffectMini"
        anchors.centerIn: parent
        width: 120
        height: 120
        atlas: "slotspin"
        sprite: "gold_pot_frame_1"
        frames: ["gold_pot_frame_1", "gold_pot_frame_2", "gold_pot_frame_3", "gold_pot_frame_4",
            "gold_pot_frame_3", "gold_pot_frame_4"]
        seconds: 1.5
        visible: false
    }
}
