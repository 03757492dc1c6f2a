// The small button on a game's plate that opens its room list.
import QtQuick
import Kit

Tappable {
    objectName: "TableSelect"
    x: parent.width - width
    width: 62
    height: 62
    visible: false

    Rectangle {
        anchors.fill: parent
        anchors.margins: 9
        radius: height / 2
        color: "#b00b1026"
        border.color: "#60ffffff"
    }
    Icon {
        anchors.centerIn: parent
        name: "format_list_bulleted"
        size: 26
    }
}
