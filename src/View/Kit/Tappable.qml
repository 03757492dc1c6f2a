// The base of a button with a look of its own: it dips when pressed and dims when disabled.
import QtQuick
import Host

Item {
    id: tappable

    default property alias content: face.data
    readonly property alias pressed: touch.pressed
    signal tapped

    TouchArea {
        id: touch
        anchors.fill: parent
        onTapped: tappable.tapped()
    }
    Item {
        id: face
        anchors.fill: parent
        scale: touch.pressed ? 0.95 : 1
        opacity: tappable.enabled ? 1 : 0.4
    }
}
