// Keeps taps and the wheel from what lies below; `color` shades it. It can be given a handler.
import QtQuick
import Host

Rectangle {
    anchors.fill: parent
    color: "transparent"

    TouchArea {
        anchors.fill: parent
        blocksWheel: true
    }
}
