// One way out of bankruptcy on the relief dialog: a tappable plate with its icon, its caption and
// an optional line under it, and the recommendation mark on its corner.
import QtQuick
import Kit

Tappable {
    id: choice

    property string icon
    property string caption
    property color tint: Theme.gold
    default property alias extra: body.data

    width: 220
    height: 260

    Panel {
        anchors.fill: parent
        border.color: Theme.trim
        border.width: 2
    }
    Rectangle {
        x: (parent.width - width) / 2
        y: 30
        width: 110
        height: 110
        radius: width / 2
        color: Qt.darker(choice.tint, 1.6)

        Icon {
            anchors.centerIn: parent
            size: 64
            name: choice.icon
            color: choice.tint
        }
    }
    Label {
        x: 10
        y: 156
        width: parent.width - 20
        height: 40
        size: 24
        bold: true
        caption: choice.caption
    }
    Item {
        id: body
        x: 10
        y: 198
        width: parent.width - 20
        height: 40
    }
    Badge {
        objectName: "LbTip"
        x: parent.width - width + 10
        y: -12
        size: 18
        caption: _txt("Recommended")
        visible: false
    }
}
