// The cards of the card-compare table: the heap with its count in the middle, and a mark for each
// seat's hand, the player's own along the bottom.
import QtQuick
import Kit

FullView {
    Item {
        objectName: "PokerHeap"
        x: 640
        y: 300

        Label {
            objectName: "LbLast"
            x: -40
            y: 64
            width: 80
            height: 28
            size: 20
            bold: true
        }
    }
    Item { objectName: "Poker_0"; x: 640; y: 610 }
    Item { objectName: "Poker_1"; x: 1060; y: 400 }
    Item { objectName: "Poker_2"; x: 900; y: 210 }
    Item { objectName: "Poker_3"; x: 380; y: 210 }
    Item { objectName: "Poker_4"; x: 220; y: 400 }
}
