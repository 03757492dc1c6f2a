// The six seats of the fish-prawn-crab hall, three on either edge, with the player's own panel and
// the button of those without seats at the bottom right. The dealer stands at the head of the
// table, where a banker hall has its banker.
import QtQuick
import Kit
import "../GameBase/Hall"

Item {
    anchors.fill: parent

    HallSeatView {
        objectName: "PlayerSeat_0"
        at: Qt.point(1214, 196)
    }
    HallSeatView {
        objectName: "PlayerSeat_1"
        at: Qt.point(1214, 336)
    }
    HallSeatView {
        objectName: "PlayerSeat_2"
        at: Qt.point(1214, 476)
    }
    HallSeatView {
        objectName: "PlayerSeat_3"
        at: Qt.point(66, 476)
        giftSide: 1
    }
    HallSeatView {
        objectName: "PlayerSeat_4"
        at: Qt.point(66, 336)
        giftSide: 1
    }
    HallSeatView {
        objectName: "PlayerSeat_5"
        at: Qt.point(66, 196)
        giftSide: 1
    }
    HallOwnInfoView {
        objectName: "PlayerSeat_6"
        at: Qt.point(1012, 662)
    }
    NoSeatButton {
        objectName: "NoSeatUsers"
        at: Qt.point(1214, 650)
    }
}
