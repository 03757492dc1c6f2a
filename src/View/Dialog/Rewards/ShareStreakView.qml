// The win-streak share: the game, the gold that the streak won, and how many wins in a row.
import QtQuick
import Kit

DialogFrame {
    component Fact: Column {
        property alias caption: name.caption
        property alias value: value
        property alias valueName: value.objectName

        width: 220
        spacing: 6

        Label {
            id: name
            width: parent.width
            height: 30
            size: 20
            color: Theme.muted
        }
        Label {
            id: value
            width: parent.width
            height: 44
            size: 30
            bold: true
            color: Theme.amount
            mayElide: true
        }
    }

    windowWidth: 860
    windowHeight: 500

    Sprite {
        objectName: "Title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -128
        width: 420
        height: 84
        atlas: "reward"
    }
    Label {
        x: 40
        y: 10
        width: parent.width - 80
        height: 40
        size: 26
        bold: true
        caption: _txt("Nobody stops you today!")
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        spacing: 30

        Fact {
            caption: _txt("Game")
            valueName: "LbGame"
        }
        Fact {
            caption: _txt("Gold won")
            valueName: "LbWin"
        }
        Fact {
            caption: _txt("Wins in a row")
            valueName: "LbStreak"
        }
    }
    Label {
        x: 40
        y: 200
        width: parent.width - 80
        height: 34
        size: 20
        color: Theme.muted
        caption: _txt("Share a picture of your streak with your friends.")
    }
    Button {
        objectName: "BtnShare"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 280
        look: "go"
        caption: _txt("Share")
    }
}
