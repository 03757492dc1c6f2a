// The recall gift of a player who has been away: the gift, then the way back to his last game.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Welcome back")
    windowWidth: 900
    windowHeight: 620
    hasCloseButton: false

    Item {
        objectName: "RewardDialog"
        anchors.fill: parent

        Label {
            objectName: "LbName"
            x: 40
            y: 16
            width: parent.width - 80
            height: 34
            size: 24
            bold: true
            alignLeft: true
        }
        Label {
            objectName: "LbDesc"
            x: 40
            y: 54
            width: parent.width - 80
            height: 150
            size: 19
            wrap: true
            alignLeft: true
            color: Theme.muted
        }
        GiftSlots {
            x: (parent.width - width) / 2
            y: 208
        }
        Button {
            objectName: "BtnReward"
            x: (parent.width - width) / 2
            y: 408
            width: 280
            look: "go"
            caption: _txt("Claim")
        }
    }
    Item {
        objectName: "PlayDialog"
        anchors.fill: parent
        visible: false

        Label {
            x: 40
            y: 120
            width: parent.width - 80
            height: 80
            size: 28
            bold: true
            wrap: true
            caption: _txt("Your table is waiting for you")
        }
        Button {
            objectName: "BtnPlay"
            x: (parent.width - width) / 2
            y: 260
            width: 280
            look: "go"
            caption: _txt("Play now")
        }
    }
}
