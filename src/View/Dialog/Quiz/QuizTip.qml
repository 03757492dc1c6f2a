// A guide's tip: a cream bubble with a line of advice.
import QtQuick
import Kit

Panel {
    property alias caption: text.caption

    width: 330
    height: 56
    color: Theme.cream
    border.color: Theme.gold
    border.width: 2
    visible: false

    Label {
        id: text
        anchors.fill: parent
        anchors.margins: 8
        size: 20
        bold: true
        color: Theme.ink
    }
}
