// The five seats of the card-compare table: the player's own at the bottom left, beside his hand,
// and the others on around the table, left, upper left, upper right and right. Each turn alarm
// stands on the seat's side towards the heap in the middle.
import QtQuick
import Kit

FullView {
    Game4ASeat {
        objectName: "PlayerSeat_0"
        at: Qt.point(96, 628)
        plateSide: 1
        giftSide: -1
        giftReach: 56
        alarmAt: Qt.point(0, 104)
        specialAt: Qt.point(330, 96)
    }
    Game4ASeat {
        objectName: "PlayerSeat_1"
        at: Qt.point(92, 350)
        giftSide: 1
        alarmAt: Qt.point(112, 40)
        specialAt: Qt.point(190, 110)
    }
    Game4ASeat {
        objectName: "PlayerSeat_2"
        at: Qt.point(380, 86)
        plateSide: -1
        giftSide: 1
        alarmAt: Qt.point(0, -104)
        specialAt: Qt.point(190, -60)
    }
    Game4ASeat {
        objectName: "PlayerSeat_3"
        at: Qt.point(900, 86)
        plateSide: 1
        giftSide: -1
        alarmAt: Qt.point(0, -104)
        specialAt: Qt.point(-190, -60)
    }
    Game4ASeat {
        objectName: "PlayerSeat_4"
        at: Qt.point(1188, 350)
        giftSide: -1
        alarmAt: Qt.point(-112, 40)
        specialAt: Qt.point(-190, 110)
    }
}
