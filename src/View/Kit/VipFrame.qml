// The ring and badge around a VIP's photo. "VipEffect" is the top level's glow.
import QtQuick
import Kit

Sprite {
    objectName: "VipFrame"
    atlas: "vipframe"
    z: 3

    Sprite {
        id: glow
        objectName: "VipEffect"
        // A glow, which may spill over the edge of a list's row.
        readonly property bool mayOverhang: true
        z: -1
        atlas: "vipframe"
        sprite: "glow"
        visible: false

        NumberAnimation on rotation {
            running: glow.visible
            from: 0
            to: 360
            duration: 9000
            loops: Animation.Infinite
        }
    }
}
