// The busy overlay.
import QtQuick
import Kit

FullView {
    Blocker { objectName: "Mask"; color: "#80060a1a" }
    Panel {
        anchors.centerIn: parent
        width: 130
        height: 130
        radius: 26
        color: Theme.panel
        border.color: Theme.line

        Spinner { anchors.centerIn: parent }
    }
}
