// The player's own choices in the strip below his hand, between the two bottom seats: four bet
// chips while the table bets, then stand and draw a little lower. Code shows each by placing it.
import QtQuick
import Kit

FullView {
    objectName: "OperateLayer"

    component BetButton: Sprite {
        width: 78
        height: 78
        atlas: "samgongchoice"
        sprite: "bet_chip"

        // The higher rooms offer amounts of eight digits and more.
        Label {
            objectName: "LbChips"
            anchors.fill: parent
            anchors.margins: 5
            size: 20
            minimumPixelSize: 10
            bold: true
            color: parent.enabled ? Theme.ink : "#6b5a3a"
        }
    }
    component ChoiceButton: Button {
        x: 92
        y: 68
        width: 116
        visible: false
    }

    // The buttons' places count from this centre.
    Item {
        x: 640 - width / 2
        y: 600 - height / 2
        width: 300
        height: 200

        Row {
            objectName: "BetOperate"
            x: 1
            y: 66
            visible: false
            spacing: 9

            BetButton { objectName: "BtnBet1" }
            BetButton { objectName: "BtnBet2" }
            BetButton { objectName: "BtnBet3" }
            BetButton { objectName: "BtnBet4" }
        }
        ChoiceButton {
            objectName: "BtnSure"
            look: "stop"
            caption: _txt("Stand on the hand")
        }
        ChoiceButton {
            objectName: "BtnGetCard"
            look: "go"
            caption: _txt("Draw a card")
        }
    }
}
