// One of a set of tabs; code sets `selected`.
import QtQuick
import Kit

Tappable {
    id: tab

    property alias caption: label.caption
    property alias size: label.size
    property bool selected: false

    implicitWidth: 190
    implicitHeight: 64

    Panel {
        anchors.fill: parent
        color: tab.selected ? Theme.gold : Theme.row
    }
    Label {
        id: label
        objectName: "Label"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        bold: true
        color: tab.selected ? Theme.ink : Theme.muted
    }
}
