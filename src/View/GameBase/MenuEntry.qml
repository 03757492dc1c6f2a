// A line of the table menu's list. It shows once the game gives it an action.
import QtQuick
import Kit

Item {
    property alias icon: glyph.name
    property alias caption: label.caption
    property real captionRoom: width - label.x - 10

    width: 290
    height: 62
    visible: false
    opacity: enabled ? 1 : 0.5

    Icon {
        id: glyph
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        color: Theme.trim
    }
    Label {
        id: label
        x: 64
        width: parent.captionRoom
        height: parent.height
        alignLeft: true
    }
}
