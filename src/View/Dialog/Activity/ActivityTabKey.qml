// A key of the activity centre's column: an activity or a system tab, with its dot and, for an
// activity, its corner mark. Code sets `selected`.
import QtQuick
import Kit

Tappable {
    id: key

    property alias caption: label.caption
    property alias mark: mark.sprite
    property bool selected: false

    width: 220
    implicitHeight: 65

    Panel {
        anchors.fill: parent
        color: key.selected ? Theme.gold : Theme.row
    }
    Label {
        id: label
        objectName: "Label"
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: mark.visible ? mark.width + 20 : 18
        size: 22
        bold: true
        // The server names the events, and may name them at length.
        wrap: true
        mayElide: true
        color: key.selected ? Theme.ink : Theme.muted
    }
    Sprite {
        id: mark
        objectName: "Mark"
        atlas: "activity"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 26
        visible: sprite !== ""
    }
    RedDot {
        objectName: "RedDot"
        // Its corner stands out of the key on purpose.
        readonly property bool mayOverhang: true
    }
}
