// The four seats of the domino table: the player's own at the bottom right of his hand, and the
// others on around the table, right, top and left. Each turn alarm stands on the seat's side towards
// the chain.
import QtQuick
import Kit
import "../GameBase/TurnTable"

FullView {
    TurnSeatView {
        objectName: "PlayerSeat_0"
        at: Qt.point(1010, 626)
        plateSide: 1
        giftSide: -1
        giftReach: 56
        alarmAt: Qt.point(0, 104)
    }
    TurnSeatView {
        objectName: "PlayerSeat_1"
        at: Qt.point(1188, 330)
        giftSide: -1
        alarmAt: Qt.point(-124, 0)
    }
    TurnSeatView {
        objectName: "PlayerSeat_2"
        at: Qt.point(330, 86)
        plateSide: 1
        giftSide: -1
        giftReach: 56
        alarmAt: Qt.point(0, -100)
    }
    TurnSeatView {
        objectName: "PlayerSeat_3"
        at: Qt.point(92, 330)
        giftSide: 1
        alarmAt: Qt.point(124, 0)
    }
}
