// The night behind a whole screen, with a glow in the middle. It has no edge, so it is painted at a
// quarter of the window's resolution and stretched.
import QtQuick
import Meja.Art

Picture {
    property color color: "#293774"

    implicitWidth: 1280
    implicitHeight: 720
    detail: 0.25
    layers: [{ drawing: "Backdrop", color: String(color), opaque: true }]
}
