// A dice game: the dealer and the dice cup at the head of the table, the bet table across it, the
// seats around it, and the chip selector below; the roots of its controls, back to front.
import QtQuick
import Kit
import "../GameBase"

FullView {
    id: scene

    property alias cloth: felt.color
    // Where the chip selector lies: "BetCtrl" at the table, "BetLayer" in the hall.
    property string selectorRoot: "BetCtrl"
    // The game's own seat layer: DiceSeatsLayer at the table, DiceHallSeatsLayer in the hall.
    property alias seats: seatHolder.data

    Backdrop {}
    Blocker {}
    Felt {
        id: felt
        x: 120
        y: 110
    }

    FullView { objectName: "Bet_Table" }
    // The chips lie under the totals, which stay readable over the bets.
    FullView { objectName: "Bet_Chips" }
    FullView { objectName: "Bet_Total" }
    FullView { objectName: "HistoryRecord" }
    Item {
        id: seatHolder
        objectName: "PlayerSeats"
        anchors.fill: parent
    }
    TableDealerView { objectName: "Dealer" }
    FullView {
        objectName: "Others"

        Item {
            objectName: "DiceCup"
            x: 470
            y: 14
            width: 120
            height: 120
        }
        Item {
            objectName: "GameTips"
            anchors.fill: parent
            visible: false
        }
    }
    Item {
        objectName: "Prompt"
        x: 440
        y: 284
        width: 400
        height: 36
    }
    Item {
        objectName: "AlarmClock"
        x: 1010
        y: 150
        width: 80
        height: 80
        visible: false
    }
    FullView {
        objectName: scene.selectorRoot

        Item {
            objectName: "BetCtrl"
            x: 405
            y: 560
            width: 470
            height: 110
        }
    }
    FullView {
        objectName: "Finger"
        visible: false
    }
    FullView { objectName: "PropLayer" }
    DiceMenuView {}
}
