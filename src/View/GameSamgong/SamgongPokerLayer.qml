// The card layer of the Samgong table: the heap beside the dealer that every card comes from, and
// in "PokerMark" a hand on the felt before each of the six seats, by their positions on the ring
// (the bottom one first and on round as the seats go, past the place under the dealer), then the
// house hand under the house seat.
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

        // Between the two bottom seats, above their plates.
        SamgongHand { objectName: "Poker_0"; at: Qt.point(640, 505); own: true }
        SamgongHand { objectName: "Poker_1"; at: Qt.point(345, 445) }
        SamgongHand { objectName: "Poker_2"; at: Qt.point(400, 300) }
        SamgongHand { objectName: "Poker_3"; at: Qt.point(880, 300) }
        SamgongHand { objectName: "Poker_4"; at: Qt.point(935, 445) }
        // Right of its seat, clear of the player's own hand.
        SamgongHand { objectName: "Poker_5"; at: Qt.point(1030, 590) }
        SamgongHand { objectName: "Poker_House"; at: Qt.point(640, 290) }
    }
}
