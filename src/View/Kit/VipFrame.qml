// The ring and badge around a VIP's photo. "VipEffect" is the top level's glow.
import QtQuick
import Kit

Sprite {
    objectName: "VipFrame"
    atlas: "vipframe"
    z: 3

    // Where the badge that names the level lies, at the ring's foot: in sight at a seat.
    Item {
        objectName: "VipBadge"
        x: (parent.width - width) / 2
        y: parent.height * 0.88 - height / 2
        width: parent.width * 0.56
        height: parent.height * 0.24
    }

    Sprite {
        id: glow
        objectName: "VipEffect"
        // A glow, which may spill over the edge of a list's row.
        readonly property bool mayOverhang: true
        z: -1
        atlas: "vipframe"
        sprite: "glow"
        visible: false

        // The sparkles glide a quarter turn, which brings the glow back to its own look, then
        // rest: a glow that turned for ever would keep a table drawing frame after frame.
        SequentialAnimation on rotation {
            running: glow.visible
            loops: Animation.Infinite

            PauseAnimation { duration: 8500 }
            NumberAnimation { from: 0; to: 90; duration: 1500; easing.type: Easing.InOutSine }
        }
    }
}
