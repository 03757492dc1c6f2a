// The Remi table's result: the player's title, a row for each player with the winner's first, then
// continue with its countdown, or leave.
import QtQuick
import Kit

Popup {
    windowWidth: 1040
    windowHeight: 660

    Blocker {
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2
    }
    Label {
        objectName: "WinTitle"
        x: 120
        y: 10
        width: parent.width - 240
        height: 54
        size: 34
        bold: true
        visible: false
        color: Theme.amount
        caption: _txt("You won this hand")
    }
    Label {
        objectName: "LoseTitle"
        x: 120
        y: 10
        width: parent.width - 240
        height: 54
        size: 34
        bold: true
        visible: false
        color: Theme.muted
        caption: _txt("You lost this hand")
    }
    // Over the columns of the rows.
    Item {
        x: 24
        y: 64
        width: 992
        height: 26

        Label {
            x: 116
            width: 200
            height: parent.height
            size: 18
            alignLeft: true
            color: Theme.muted
            caption: _txt("Gold")
        }
        Label {
            x: 346
            width: 120
            height: parent.height
            size: 18
            color: Theme.muted
            caption: _txt("Score before")
        }
        Label {
            x: 486
            width: 110
            height: parent.height
            size: 18
            color: Theme.muted
            caption: _txt("Score after")
        }
        Label {
            x: 640
            width: 330
            height: parent.height
            size: 18
            alignLeft: true
            color: Theme.muted
            caption: _txt("Cards shown")
        }
    }
    AccountRemiRow { objectName: "Player_1"; x: 24; y: 94 }
    AccountRemiRow { objectName: "Player_2"; x: 24; y: 210 }
    AccountRemiRow { objectName: "Player_3"; x: 24; y: 326 }
    AccountRemiRow { objectName: "Player_4"; x: 24; y: 442 }
    Button {
        objectName: "BtnBack"
        x: 250
        y: 578
        width: 240
        look: "plain"
        caption: _txt("Leave")
    }
    Button {
        objectName: "BtnGoon"
        x: 550
        y: 578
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
            caption: _txt("Continue")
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
