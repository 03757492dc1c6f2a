// Stands in the middle of a friends panel that has nothing to show.
import QtQuick
import Kit

Column {
    property alias icon: glyph.name
    property alias caption: label.caption

    anchors.centerIn: parent
    spacing: 12
    visible: false

    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        size: 88
        color: Theme.line
    }
    Label {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        size: 26
        color: Theme.muted
    }
}
