// The domino table's result: a row for each player, the player's own first, then play again with
// its countdown, or leave.
import QtQuick
import Kit

Popup {
    windowWidth: 1040
    windowHeight: 640

    Blocker {
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2
    }
    Label {
        x: 120
        y: 12
        width: parent.width - 240
        height: 52
        size: 32
        bold: true
        color: Theme.amount
        caption: _txt("Game result")
    }
    GapleAccountRow { objectName: "Player_1"; x: 24; y: 72 }
    GapleAccountRow { objectName: "Player_2"; x: 24; y: 184 }
    GapleAccountRow { objectName: "Player_3"; x: 24; y: 296 }
    GapleAccountRow { objectName: "Player_4"; x: 24; y: 408 }
    Button {
        objectName: "BtnBack"
        x: 250
        y: 558
        width: 240
        look: "plain"
        caption: _txt("Leave")
    }
    Button {
        objectName: "BtnGoon"
        x: 550
        y: 558
        width: 240
        look: "go"

        Label {
            x: 14
            width: 140
            height: parent.height - 5
            size: 24
            bold: true
            alignRight: true
            color: "white"
            caption: _txt("Play again")
        }
        Label {
            objectName: "LbTime"
            x: 160
            width: 66
            height: parent.height - 5
            size: 22
            alignLeft: true
            color: "#e8ffe8"
        }
    }
}
