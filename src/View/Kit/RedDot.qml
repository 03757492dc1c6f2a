// The mark for something new, on its parent's upper right corner. It may carry a count.
import QtQuick
import Kit

Rectangle {
    id: dot

    property alias caption: count.caption

    x: parent.width - width + 5
    y: -5
    width: Math.max(height, count.implicitWidth + 12)
    height: caption === "" ? 20 : 28
    visible: false
    radius: height / 2
    color: Theme.alert
    border.color: "white"
    border.width: 2

    Label {
        id: count
        anchors.centerIn: parent
        size: 16
        bold: true
    }
}
