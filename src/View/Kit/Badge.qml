// A small pill around a short text, such as a bonus.
import QtQuick
import Kit

Rectangle {
    property alias caption: label.caption
    property alias size: label.size
    property alias textColor: label.color

    implicitWidth: label.implicitWidth + height * 0.9
    implicitHeight: Math.round(label.size * 1.75)
    radius: height / 2
    color: Theme.alert

    Label {
        id: label
        anchors.centerIn: parent
        size: 18
        bold: true
    }
}
