// A slider from 0 to 1, upright with `orientation: Qt.Vertical`. It signals `moved`.
import QtQuick
import QtQuick.Templates as T
import Kit

T.Slider {
    id: slider

    readonly property int knob: 44

    implicitWidth: horizontal ? 400 : Theme.touch
    implicitHeight: horizontal ? Theme.touch : 400

    background: Rectangle {
        x: slider.horizontal ? slider.knob / 2 : (slider.width - width) / 2
        y: slider.horizontal ? (slider.height - height) / 2 : slider.knob / 2
        width: slider.horizontal ? slider.width - slider.knob : 14
        height: slider.horizontal ? 14 : slider.height - slider.knob
        radius: 7
        color: Theme.well
        border.color: Theme.line

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width * (slider.horizontal ? slider.position : 1)
            height: parent.height * (slider.horizontal ? 1 : slider.position)
            radius: 7
            color: Theme.gold
        }
    }
    handle: Rectangle {
        x: (slider.width - width) * (slider.horizontal ? slider.visualPosition : 0.5)
        y: (slider.height - height) * (slider.horizontal ? 0.5 : slider.visualPosition)
        width: slider.knob
        height: slider.knob
        radius: width / 2
        color: slider.pressed ? Theme.amount : Theme.cream
        border.color: Theme.gold
        border.width: 4
    }
}
