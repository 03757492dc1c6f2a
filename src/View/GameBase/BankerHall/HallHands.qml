// The hand layer of a banker hall: the heap before the dealer, the banker's hand above and a hand
// over each bet area. A scene may move them.
import QtQuick
import Kit

FullView {
    objectName: "PokerLayer"

    property point heapAt: Qt.point(640, 200)
    property point bankerAt: Qt.point(640, 132)
    property list<point> areasAt: [Qt.point(235, 292), Qt.point(505, 292), Qt.point(775, 292),
                                   Qt.point(1045, 292)]

    Item {
        objectName: "PokerHeap"
        x: heapAt.x
        y: heapAt.y
    }
    FullView {
        objectName: "PokerMark"

        HallHand { objectName: "Poker_0"; banker: true; at: bankerAt }
        HallHand { objectName: "Poker_1"; at: areasAt[0] }
        HallHand { objectName: "Poker_2"; at: areasAt[1] }
        HallHand { objectName: "Poker_3"; at: areasAt[2] }
        HallHand { objectName: "Poker_4"; at: areasAt[3] }
    }
}
