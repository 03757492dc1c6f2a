// The bet box: the option bet on, the player's gold, the stake on a slider with four quick
// choices, and how much gold must remain.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Place a bet")
    windowWidth: 780
    windowHeight: 520

    Label {
        objectName: "LbBetName"
        x: 0
        y: 0
        width: parent.width
        height: 44
        size: 26
        bold: true
    }
    Row {
        x: (parent.width - width) / 2
        y: 56
        spacing: 10

        Label {
            width: 160
            height: 40
            size: 22
            color: Theme.muted
            alignRight: true
            caption: _txt("Your gold")
        }
        Coin {
            anchors.verticalCenter: parent.verticalCenter
            size: 30
        }
        Label {
            objectName: "LbNowMoney"
            width: 260
            height: 40
            size: 24
            bold: true
            color: Theme.amount
            alignLeft: true
        }
    }
    Label {
        objectName: "LbNowBet"
        x: 0
        y: 112
        width: parent.width
        height: 52
        size: 38
        bold: true
        color: Theme.amount
    }
    Slider {
        objectName: "SliderControl"
        x: 40
        y: 166
        width: parent.width - 80
    }
    Row {
        x: (parent.width - width) / 2
        y: 236
        spacing: 16

        Button {
            objectName: "BtnQuickBet_1"
            width: 150
            height: 60
            look: "blue"
            caption: "25%"
        }
        Button {
            objectName: "BtnQuickBet_2"
            width: 150
            height: 60
            look: "blue"
            caption: "50%"
        }
        Button {
            objectName: "BtnQuickBet_3"
            width: 150
            height: 60
            look: "blue"
            caption: "75%"
        }
        Button {
            objectName: "BtnQuickBet_4"
            width: 150
            height: 60
            look: "blue"
            caption: _txt("All")
        }
    }
    Label {
        objectName: "LbPrompt"
        x: 0
        y: 310
        width: parent.width
        height: 34
        size: 20
        color: Theme.muted
    }
    Button {
        objectName: "BtnBet"
        x: (parent.width - width) / 2
        y: 352
        width: 260
        height: 64
        look: "go"
        caption: _txt("Bet")
    }
}
