// A dice game: the dealer and the dice cup at the head of the table, the bet table across it, the
// seats around it, and the chip selector below; the roots of its controls, back to front.
import QtQuick
import Kit
import "../GameBase"

FullView {
    id: scene

    property alias cloth: felt.color
    // The atlas of the dice's faces.
    property alias diceAtlas: cup.atlas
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

        DiceCup {
            id: cup
            x: 330
            y: 10
        }
        StartBanner {}
    }
    DicePrompt {
        x: 430
        y: 132
    }
    BetAlarm {
        x: 724
        y: 30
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
    TutorialFinger {}
    FullView { objectName: "PropLayer" }
    DiceMenuView {}
}
