// The room activity's button at a table: its picture, the games won toward the next play, and a
// mark once that play is earned.
import QtQuick
import Kit

Tappable {
    width: 72
    height: 72

    Panel {
        anchors.fill: parent
        radius: 16
        sunken: true
        border.color: Theme.trim
    }
    Sprite {
        objectName: "Picture"
        x: 8
        y: 2
        width: 56
        height: 50
        atlas: "reward"
    }
    Label {
        objectName: "Label"
        x: 2
        y: 48
        width: 68
        height: 22
        size: 16
        bold: true
        color: Theme.amount
    }
    Icon {
        objectName: "Icon"
        x: 48
        y: -8
        width: 30
        size: 28
        name: "check_circle"
        color: Theme.go
        visible: false
    }
}
