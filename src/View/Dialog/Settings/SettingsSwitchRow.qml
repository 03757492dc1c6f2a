// A line of the settings that switches something on or off: a tap anywhere on it flips it.
import QtQuick
import Kit

Tappable {
    id: row

    property alias icon: glyph.name
    property alias caption: label.caption
    property bool selected: false

    width: parent.width
    height: 72

    Panel { anchors.fill: parent }
    Icon {
        id: glyph
        anchors.verticalCenter: parent.verticalCenter
        x: 22
        color: Theme.trim
    }
    Label {
        id: label
        x: 74
        width: toggle.x - x - 20
        height: parent.height
        alignLeft: true
    }
    Switch {
        id: toggle
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width - width - 22
        selected: row.selected
    }
}
