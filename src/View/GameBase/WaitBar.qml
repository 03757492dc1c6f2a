// A line of text, with or without a button, where the action buttons otherwise stand.
import QtQuick
import Kit

Rectangle {
    id: bar

    property alias caption: label.caption
    property string buttonName
    property string buttonCaption
    // Room that is kept free left of the text.
    property real indent: 0

    x: 644
    y: 632
    width: 614
    height: 80
    radius: 18
    visible: false
    color: Theme.shade
    border.color: Theme.line

    Label {
        id: label
        objectName: "Label"
        x: 20 + bar.indent
        width: (button.visible ? button.x : bar.width) - x - 20
        height: parent.height
        size: 22
        wrap: true
    }
    Button {
        id: button
        objectName: bar.buttonName
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.buttonName !== ""
        look: "go"
        caption: bar.buttonCaption
    }
}
