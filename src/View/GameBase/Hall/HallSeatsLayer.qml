// The seats of an area-betting hall: the banker's at the top, three players' on either edge, and at
// the bottom right the player's own panel and the button of those without seats.
// A hall without a banker leaves "PlayerSeat_0" where a player sits; the last seat is the panel.
import QtQuick
import Kit

Item {
    id: layer

    anchors.fill: parent

    HallSeatView {
        objectName: "PlayerSeat_0"
        at: Qt.point(640, 78)
        giftSide: 1
        // Beside the photo, clear of the banker's hand below it.
        plateSide: -1
    }
    HallSeatView {
        objectName: "PlayerSeat_1"
        at: Qt.point(1214, 196)
    }
    HallSeatView {
        objectName: "PlayerSeat_2"
        at: Qt.point(1214, 336)
    }
    HallSeatView {
        objectName: "PlayerSeat_3"
        at: Qt.point(1214, 476)
    }
    HallSeatView {
        objectName: "PlayerSeat_4"
        at: Qt.point(66, 470)
        giftSide: 1
    }
    HallSeatView {
        objectName: "PlayerSeat_5"
        at: Qt.point(66, 330)
        giftSide: 1
    }
    HallSeatView {
        objectName: "PlayerSeat_6"
        at: Qt.point(66, 190)
        giftSide: 1
    }
    HallOwnInfoView {
        objectName: "PlayerSeat_7"
        at: Qt.point(1012, 662)
    }
    Label {
        objectName: "BankerInfo"
        // Left of the banker's plate, clear of his hand.
        x: 456 - width
        y: 63
        width: 260
        height: 30
        visible: false
        size: 19
        bold: true
        alignRight: true
    }
    NoSeatButton {
        objectName: "NoSeatUsers"
        at: Qt.point(1214, 650)
    }
}
