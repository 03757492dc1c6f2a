// The offer of another player's jackpot: its title, the amount and who won it, and below either
// the pack's buy button with its price or the video's button.
import QtQuick
import Kit

Popup {
    windowWidth: 720
    windowHeight: 480

    Blocker {
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2
    }
    Sprite {
        objectName: "TitleMini"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -30
        width: 420
        height: 84
        atlas: "slotmenu"
        sprite: "title_mini"
    }
    Sprite {
        objectName: "TitleMega"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -30
        width: 420
        height: 84
        atlas: "slotmenu"
        sprite: "title_mega"
    }
    IconButton {
        objectName: "BtnClose"
        x: parent.width - width - 16
        y: 16
        icon: "close"
    }
    Coin {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 82
        size: 64
    }
    Label {
        objectName: "LbReward"
        x: 60
        y: 150
        width: parent.width - 120
        height: 70
        size: 56
        bold: true
        color: Theme.amount
    }
    Label {
        objectName: "LbFrom"
        x: 60
        y: 222
        width: parent.width - 120
        height: 36
        size: 22
        color: Theme.muted
        mayElide: true
    }
    Label {
        objectName: "LbPrompt"
        x: 50
        y: 268
        width: parent.width - 100
        height: 80
        size: 22
        wrap: true
    }
    Button {
        objectName: "BtnBuy"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 370
        width: 280
        height: 72
        look: "go"

        Label {
            objectName: "LbPrice"
            anchors.fill: parent
            anchors.margins: 8
            size: 28
            bold: true
        }
    }
    Button {
        objectName: "BtnWatch"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 370
        width: 280
        height: 72
        look: "blue"
        caption: _txt("Watch video")
    }
}
