// Stands in the middle of a list that has nothing to show.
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
        size: 26
        color: Theme.muted
    }
}
