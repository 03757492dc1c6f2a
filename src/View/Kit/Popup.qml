// A shaded screen with a window that grows out of its centre. Children go into the window, which
// draws nothing itself. The shade is the widget "Mask".
import QtQuick
import Kit

FullView {
    id: popup

    default property alias content: window.data
    property real openness: 1
    property alias windowWidth: window.width
    property alias windowHeight: window.height
    property alias shade: mask.color
    readonly property alias window: window

    Blocker {
        id: mask
        objectName: "Mask"
        color: Theme.shade
        opacity: Math.min(1, popup.openness)
    }
    Item {
        id: window
        anchors.centerIn: parent
        width: 980
        height: 600
        scale: popup.openness
    }
}
