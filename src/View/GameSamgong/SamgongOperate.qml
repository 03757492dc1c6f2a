// The player's own choices at the bottom right of the table: four bet amounts while the table bets,
// then stand and draw below where the amounts stood. Code shows each by placing it.
import QtQuick
import Kit

FullView {
    objectName: "OperateLayer"

    component BetButton: Sprite {
        width: 120
        height: 64
        atlas: "samgongchoice"
        sprite: "bet_chip"

        Label {
            objectName: "LbChips"
            anchors.fill: parent
            anchors.margins: 8
            size: 24
            bold: true
            color: parent.enabled ? Theme.ink : "#6b5a3a"
        }
    }

    // The buttons' places count from this centre.
    Item {
        x: 955 - width / 2
        y: 600 - height / 2
        width: 540
        height: 200

        Row {
            objectName: "BetOperate"
            x: 9
            y: 68
            visible: false
            spacing: 14

            BetButton { objectName: "BtnBet1" }
            BetButton { objectName: "BtnBet2" }
            BetButton { objectName: "BtnBet3" }
            BetButton { objectName: "BtnBet4" }
        }
        Button {
            objectName: "BtnSure"
            x: 185
            y: 68
            width: 170
            visible: false
            look: "stop"
            caption: _txt("Stand on the hand")
        }
        Button {
            objectName: "BtnGetCard"
            x: 185
            y: 68
            width: 170
            visible: false
            look: "go"
            caption: _txt("Draw a card")
        }
    }
}
