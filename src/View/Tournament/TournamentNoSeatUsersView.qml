// The spectators of a match, on a panel that slides in from the right edge.
import QtQuick
import Kit

FullView {
    id: view

    property real openness: 1

    Blocker {
        color: "#60060a1a"
        opacity: Math.min(1, view.openness)
    }
    Rectangle {
        objectName: "NoSeatUsers"
        x: parent.width - width * Math.min(1, view.openness)
        width: 465
        height: parent.height
        color: Theme.panel

        Rectangle {
            width: 2
            height: parent.height
            color: Theme.trim
        }
        Label {
            x: 24
            y: 14
            width: 350
            height: 60
            size: 30
            bold: true
            alignLeft: true
            color: Theme.amount
            caption: _txt("Spectators")
        }
        IconButton {
            objectName: "BtnClose"
            x: 389
            y: 14
            icon: "close"
        }
        RecycledList {
            objectName: "PlayerList"
            x: 18
            y: 88
            width: 431
            height: 568
            rowName: "Player_"
            row: SpectatorRow {}
        }
        Item {
            objectName: "Prompt"
            anchors.fill: parent

            Spinner {
                objectName: "Loading"
                anchors.centerIn: parent
            }
            Label {
                objectName: "Prompt"
                x: 18
                y: 662
                width: 431
                height: 50
                size: 22
            }
        }
    }
}
