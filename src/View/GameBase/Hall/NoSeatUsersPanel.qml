// The list of the players without seats, a drawer at the right edge of the table.
import QtQuick
import Host
import Kit

Item {
    width: 465
    height: 720

    // Takes the taps that would reach the table below.
    TouchArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.panel
        border.color: Theme.line

        IconButton {
            objectName: "BtnClose"
            x: parent.width - width - 16
            y: 12
            icon: "close"
        }
        RecycledList {
            objectName: "PlayerList"
            x: 12
            y: 84
            width: parent.width - 24
            height: 624
            // The last row stops above the prompt that says the list has ended.
            bottomMargin: 96
            rowName: "Player_"
            row: SpectatorRow {}
        }
        Item {
            objectName: "Prompt"
            anchors.fill: parent

            // The count serves as the title.
            Label {
                objectName: "Prompt"
                x: 24
                y: 18
                width: 340
                height: 44
                size: 26
                bold: true
                alignLeft: true
            }
            Spinner {
                objectName: "Loading"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - 24
            }
            ListEndPrompt {
                objectName: "Prompt_2"
            }
        }
    }
}
