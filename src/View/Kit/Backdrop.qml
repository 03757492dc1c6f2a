// The night behind a whole screen, with a glow in the middle.
import QtQuick
import Meja.Art

Picture {
    property color color: "#293774"

    implicitWidth: 1280
    implicitHeight: 720
    layers: [{ drawing: "Backdrop", color: String(color), opaque: true }]
}
