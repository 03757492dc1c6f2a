// A field that the bank's own keypad fills, with the mark that judges it.
import QtQuick
import Kit

Tappable {
    id: field

    property bool isEmpty: true

    width: 434
    height: 80

    Panel { anchors.fill: parent }
    Panel {
        objectName: "FocusMark"
        anchors.fill: parent
        border.color: Theme.gold
        border.width: 2
    }
    Icon { x: 18; y: 24; name: "lock"; color: Theme.muted }
    Label {
        objectName: "LbText"
        anchors.fill: parent
        anchors.leftMargin: 66
        anchors.rightMargin: 62
        anchors.topMargin: field.isEmpty ? 0 : 18
        size: field.isEmpty ? 22 : 44
        font.letterSpacing: field.isEmpty ? 0 : 12
        alignLeft: true
        color: field.isEmpty ? Theme.muted : Theme.amount
    }
    Sprite { objectName: "Mark"; x: 380; y: 21; width: 38; height: 38; atlas: "bank" }
}
