// The five seats of the card-compare table: the player's own at the bottom, and the others on
// round the table, right, top right, top left and left.
import QtQuick
import Kit
import "../GameBase/TurnTable"

FullView {
    TurnSeatView {
        objectName: "PlayerSeat_0"
        at: Qt.point(330, 626)
        plateSide: 1
        giftSide: 1
        alarmAt: Qt.point(0, -100)
    }
    TurnSeatView {
        objectName: "PlayerSeat_1"
        at: Qt.point(1188, 400)
        giftSide: -1
        alarmAt: Qt.point(-112, 0)
    }
    TurnSeatView {
        objectName: "PlayerSeat_2"
        at: Qt.point(900, 86)
        giftSide: -1
        alarmAt: Qt.point(0, 104)
    }
    TurnSeatView {
        objectName: "PlayerSeat_3"
        at: Qt.point(380, 86)
        giftSide: 1
        alarmAt: Qt.point(0, 104)
    }
    TurnSeatView {
        objectName: "PlayerSeat_4"
        at: Qt.point(92, 400)
        giftSide: 1
        alarmAt: Qt.point(112, 0)
    }
}
