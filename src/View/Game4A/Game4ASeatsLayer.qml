// The five seats of the card-compare table: the player's own at the bottom, left of his hand, and
// the others on around the table, left, upper left, upper right and right, each with its hand
// beside it towards the middle. Each turn alarm stands on the seat's side towards the heap; an upper
// seat's beside its photo, clear of its cards below.
import QtQuick
import Kit

FullView {
    Game4ASeat {
        objectName: "PlayerSeat_0"
        at: Qt.point(340, 628)
        plateSide: -1
        giftSide: 1
        alarmAt: Qt.point(0, 108)
        specialAt: Qt.point(330, 60)
    }
    Game4ASeat {
        objectName: "PlayerSeat_1"
        at: Qt.point(92, 380)
        giftSide: 1
        alarmAt: Qt.point(0, 100)
        specialAt: Qt.point(190, 30)
    }
    Game4ASeat {
        objectName: "PlayerSeat_2"
        at: Qt.point(330, 118)
        plateSide: -1
        giftSide: 1
        alarmAt: Qt.point(150, 0)
        specialAt: Qt.point(190, 30)
    }
    Game4ASeat {
        objectName: "PlayerSeat_3"
        at: Qt.point(950, 118)
        plateSide: 1
        giftSide: -1
        alarmAt: Qt.point(-150, 0)
        specialAt: Qt.point(-190, 30)
    }
    Game4ASeat {
        objectName: "PlayerSeat_4"
        at: Qt.point(1188, 380)
        giftSide: -1
        alarmAt: Qt.point(0, 100)
        specialAt: Qt.point(-190, 30)
    }
}
