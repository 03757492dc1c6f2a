// The four seats of the Remi table, going round clockwise: the player's own at the bottom right of
// his hand, clear of the chat and props buttons, then left, top and right. A free seat shows as a place to sit while the player watches.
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
        bankerAt: Qt.point(36, 44)
    }
    TurnSeatView {
        objectName: "PlayerSeat_1"
        at: Qt.point(92, 318)
        giftSide: 1
        bankerAt: Qt.point(40, 40)
    }
    TurnSeatView {
        objectName: "PlayerSeat_2"
        at: Qt.point(330, 86)
        plateSide: 1
        giftSide: -1
        giftReach: 56
        // Above the gift, clear of the name and money to the right.
        bankerAt: Qt.point(-36, 44)
        scoreAt: Qt.point(0, -64)
    }
    TurnSeatView {
        objectName: "PlayerSeat_3"
        at: Qt.point(1188, 318)
        giftSide: -1
        bankerAt: Qt.point(-40, 40)
    }
}
