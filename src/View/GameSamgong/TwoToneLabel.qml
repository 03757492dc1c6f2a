// A label drawn in two tones, the upper half over the lower, as a hand's type or points.
import QtQuick
import Kit

Item {
    id: tones

    property string caption
    property color topColor: "#f5f28a"
    property color bottomColor: "#f0bd0a"
    property int size: 24

    component Tone: Label {
        width: tones.width
        height: tones.height
        caption: tones.caption
        size: tones.size
        bold: true
        style: Text.Outline
        styleColor: "#3a2405"
    }

    Tone { color: tones.bottomColor }
    Item {
        width: tones.width
        height: tones.height / 2
        clip: true

        Tone { color: tones.topColor }
    }
}
