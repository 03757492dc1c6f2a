// A glyph of the Material icon font, by its name.
import QtQuick
import Meja.Art

Picture {
    property string name
    property color color: "#f4f1ea"
    property real size: 32

    implicitWidth: size
    implicitHeight: size
    layers: [{ icon: name, color: String(color) }]
}
