// A dice game: the dealer and the dice cup at the head of the table, the bet table across it, the
// seats around it, and the chip selector below; the roots of its controls, back to front.
import QtQuick
import Kit
import "../GameBase"
import "../GameBase/Hall"

FullView {
    id: scene

    property alias cloth: felt.color
    // The atlas of the dice's faces.
    property alias diceAtlas: cup.atlas
    // Where the first-time hint taps: on an area's face.
    property alias fingerAt: finger.at
    // Where the chip selector lies: "BetCtrl" at the table, "BetLayer" in the hall.
    property string selectorRoot: "BetCtrl"
    // The game's own seat layer: DiceSeatsLayer at the table, DiceHallSeatsLayer in the hall.
    property alias seats: seatHolder.data
    // The bet areas, "Area_1" onwards: where each lies and what it shows (see DiceBetAreas).
    property var betAreas: []
    property int chips: 4
    // The table's history rows tell the sum, and its record button shows the latest roll.
    property bool atTable: true

    Backdrop {}
    Blocker {}
    Felt {
        id: felt
        x: 120
        y: 110
    }

    FullView {
        objectName: "Bet_Table"

        DiceBetAreas {
            areas: scene.betAreas
            atlas: cup.atlas
        }
    }
    // The chips lie under the totals, which stay readable over the bets.
    FullView { objectName: "Bet_Chips" }
    FullView {
        objectName: "Bet_Total"

        DiceAreaTotals { areas: scene.betAreas }
    }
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

        HallChipSelector {
            x: 640 - width / 2
            y: 560
            chips: scene.chips
        }
    }
    // Above the seats, which the open panel covers.
    FullView {
        objectName: "HistoryRecord"

        Repeater {
            model: scene.atTable ? 1 : 0

            DiceRecordButton {
                x: 170
                y: 592
            }
        }
        DiceRecordPanel {
            atlas: cup.atlas
            withSums: scene.atTable
        }
    }
    TutorialFinger { id: finger }
    FullView { objectName: "PropLayer" }
    DiceMenuView {}
}
