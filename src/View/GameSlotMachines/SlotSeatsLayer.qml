// The five seats: the player's own at the bottom left, the others along the sides of the reels.
import QtQuick
import Kit
import "../GameBase/TurnTable"

FullView {
    TurnSeatView {
        objectName: "PlayerSeat_0"
        at: Qt.point(120, 630)
        plateSide: 1
        giftSide: 1
    }
    TurnSeatView {
        objectName: "PlayerSeat_1"
        at: Qt.point(1170, 470)
        giftSide: -1
    }
    TurnSeatView {
        objectName: "PlayerSeat_2"
        at: Qt.point(1170, 240)
        giftSide: -1
    }
    TurnSeatView {
        objectName: "PlayerSeat_3"
        at: Qt.point(110, 240)
        giftSide: 1
    }
    TurnSeatView {
        objectName: "PlayerSeat_4"
        at: Qt.point(110, 470)
        giftSide: 1
    }
}
