// The fruit slot's button at a table's menu: the spins of this stay and what they won, and an arrow
// that points at it until the player has opened it once.
import QtQuick
import Kit

Tappable {
    id: bar

    width: 76
    height: 104
    // It stands out from the stage's left edge, and slides further out while the panel is open.
    property bool mayOverhang: true

    Panel {
        anchors.fill: parent
        radius: 16
        sunken: true
        border.color: Theme.trim
    }
    Sprite {
        id: icon
        x: 10
        y: 2
        width: 56
        height: 50
        atlas: "minislot"
        sprite: "slot_bar"
    }
    Label {
        objectName: "Time"
        x: 2
        y: 52
        width: 72
        height: 22
        size: 16
        color: Theme.muted
        caption: "0"
    }
    Label {
        objectName: "Won"
        x: 2
        y: 76
        width: 72
        height: 24
        size: 17
        bold: true
        color: Theme.amount
        caption: "0"
    }
    Sprite {
        id: arrow
        objectName: "Arrow"
        x: 80
        y: 22
        width: 48
        height: 48
        atlas: "minislot"
        sprite: "guide_arrow"
        visible: false

        // Two nudges every ten seconds: each nudge costs a table at rest a frame in every step, and
        // between them it draws nothing.
        SequentialAnimation on x {
            running: arrow.visible
            loops: Animation.Infinite
            NumberAnimation { to: 92; duration: 400; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 80; duration: 400; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 92; duration: 400; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 80; duration: 400; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 8400 }
        }
    }
    data: SequentialAnimation {
        objectName: "frame"

        NumberAnimation { target: icon; property: "rotation"; to: -12; duration: 90 }
        NumberAnimation { target: icon; property: "rotation"; to: 12; duration: 160 }
        NumberAnimation { target: icon; property: "rotation"; to: 0; duration: 90 }
    }
}
