// The ring around a photo that empties as a turn runs out.
import QtQuick
import Meja.Art

Picture {
    // From 1 down to 0.
    property real value: 1
    property real thickness: 6
    property color color: value > 0.5 ? "#3ddc84" : value > 0.25 ? "#f5b82e" : "#ff4d5e"

    // In steps, so that most frames repaint nothing.
    readonly property real shownValue: Math.ceil(value * 120) / 120

    implicitWidth: 84
    implicitHeight: width
    layers: [{ drawing: "Ring", value: shownValue, thickness, color: String(color) }]
}
