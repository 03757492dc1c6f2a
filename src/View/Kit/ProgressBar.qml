// A bar that is filled to `value`, from 0 to 1.
import QtQuick
import Kit

Rectangle {
    id: bar

    property real value: 0
    property alias tint: fill.color

    implicitWidth: 300
    implicitHeight: 22
    radius: height / 2
    color: Theme.well
    border.color: Theme.line

    Rectangle {
        id: fill
        x: 2
        y: 2
        width: Math.max(height, (bar.width - 4) * bar.value)
        height: bar.height - 4
        visible: bar.value > 0
        radius: height / 2
        color: Theme.go
    }
}
