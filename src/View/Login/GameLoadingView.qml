// The room-entry overlay.
import QtQuick
import Kit

FullView {
    Blocker { objectName: "Mask"; color: Theme.shade }
    Panel {
        anchors.centerIn: parent
        width: 380
        height: 250
        radius: 28
        color: Theme.panel
        border.color: Theme.line

        Spinner {
            objectName: "Outer"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            width: 120
            height: 120
        }
        Coin {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 68
            width: 52
            height: 52
        }
        Label {
            objectName: "lbText"
            x: 20
            y: 176
            width: parent.width - 40
            size: 26
            caption: _txt("游戏加载中")
        }
    }
}
