// A check box with its caption; code sets `selected`.
import QtQuick
import Kit

Tappable {
    id: toggle

    property alias caption: label.caption
    property alias size: label.size
    property bool selected: false

    implicitWidth: 260
    implicitHeight: Theme.touch

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        x: 8
        width: 34
        height: 34
        radius: 8
        color: toggle.selected ? Theme.go : Theme.well
        border.color: toggle.selected ? Theme.go : Theme.muted
        border.width: 2

        Icon {
            anchors.centerIn: parent
            visible: toggle.selected
            name: "check"
            size: 28
        }
    }
    Label {
        id: label
        objectName: "Label"
        anchors.fill: parent
        anchors.leftMargin: 54
        size: 22
        alignLeft: true
    }
}
