// One lucky code in an unfolded row; a winning one is marked in its own colour.
import QtQuick
import Kit

Item {
    width: 222
    height: 36

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.cream
    }
    Label {
        objectName: "Label"
        anchors.fill: parent
        size: 21
        bold: true
        color: Theme.ink
    }
}
