// The price of one lucky code, on a gold plate: "LbPrice".
import QtQuick
import Kit

Rectangle {
    radius: 14
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.gold, 1.2) }
        GradientStop { position: 1; color: Theme.gold }
    }

    Label {
        objectName: "LbPrice"
        anchors.fill: parent
        anchors.margins: 4
        size: 24
        bold: true
        color: Theme.ink
    }
}
