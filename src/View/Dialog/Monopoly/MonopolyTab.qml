// A tab of the dice board; code gives it the sprite and the label colour of its state.
import QtQuick
import Kit

Sprite {
    property alias caption: label.caption

    width: 180
    height: 56
    atlas: "monopoly"
    sprite: "tab_normal"

    Label {
        id: label
        objectName: "Label"
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        size: 22
        bold: true
        color: "#7a4a1e"
    }
}
