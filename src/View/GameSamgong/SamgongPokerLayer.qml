// The card layer of the Samgong table: the heap beside the dealer that every card comes from, and
// in "PokerMark" a hand on the felt before each of the six places, the player's own at the
// bottom and on around the table as the seats go, then the house hand under the dealer.
import QtQuick
import Kit

FullView {
    objectName: "PokerLayer"

    Item {
        objectName: "PokerHeap"
        x: 728 - width / 2
        y: 118 - height / 2
        width: 40
        height: 56

        Repeater {
            model: 3

            Card {
                x: 4 - index * 2
                y: 4 - index * 2
                width: 40
                faceUp: false
                back: "#8c2b3a"
            }
        }
    }
    FullView {
        objectName: "PokerMark"

        SamgongHand { objectName: "Poker_0"; at: Qt.point(640, 560); own: true }
        SamgongHand { objectName: "Poker_1"; at: Qt.point(352, 468) }
        SamgongHand { objectName: "Poker_2"; at: Qt.point(300, 282) }
        SamgongHand { objectName: "Poker_3"; at: Qt.point(480, 196) }
        SamgongHand { objectName: "Poker_4"; at: Qt.point(980, 282) }
        SamgongHand { objectName: "Poker_5"; at: Qt.point(928, 468) }
        SamgongHand { objectName: "Poker_House"; at: Qt.point(640, 214) }
    }
}
