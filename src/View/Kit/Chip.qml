// A betting chip with its amount.
import QtQuick
import Meja.Art

Picture {
    property string caption
    property color color: "#d62839"
    // The middle. A light one suits a dark label laid over the chip.
    property color face: Qt.darker(color, 1.18)
    property bool square: false
    property real size: 44

    implicitWidth: size
    implicitHeight: size
    layers: [{ drawing: "Chip", caption, square, color: String(color), face: String(face) }]
}
