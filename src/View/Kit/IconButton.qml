// The round button with a glyph.
import QtQuick
import Kit

Tappable {
    id: button

    property alias icon: glyph.name
    property alias color: disc.color
    property alias iconColor: glyph.color

    implicitWidth: 60
    implicitHeight: 60

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: height / 2
        color: Theme.well
        border.color: Theme.line
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        size: Math.round(button.height * 0.56)
    }
}
