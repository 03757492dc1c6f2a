// An on/off switch: a pill with a knob that sits right when `selected`, and the widget "Label"
// beside the knob, which code fills with the state's word.
import QtQuick
import Kit

Rectangle {
    id: pill

    property bool selected: false

    implicitWidth: 88
    implicitHeight: 38
    radius: height / 2
    color: Theme.well
    border.color: Theme.line

    Rectangle {
        objectName: "Knob"
        x: pill.selected ? pill.width - width - 4 : 4
        y: 4
        width: pill.height - 8
        height: width
        radius: width / 2
        color: pill.selected ? Theme.go : "#565b73"
    }
    Label {
        objectName: "Label"
        x: pill.selected ? 6 : pill.height - 2
        width: pill.width - pill.height - 4
        height: pill.height
        size: 17
        bold: true
    }
}
