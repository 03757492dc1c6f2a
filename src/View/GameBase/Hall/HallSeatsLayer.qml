// The seats of an area-betting hall: the banker's at the top, three players' on either side, the
// player's own panel at the bottom left and the button of those without seats at the bottom right.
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
    }
    HallSeatView {
        objectName: "PlayerSeat_1"
        at: Qt.point(1190, 168)
    }
    HallSeatView {
        objectName: "PlayerSeat_2"
        at: Qt.point(1190, 330)
    }
    HallSeatView {
        objectName: "PlayerSeat_3"
        at: Qt.point(1190, 492)
    }
    HallSeatView {
        objectName: "PlayerSeat_4"
        at: Qt.point(90, 492)
        giftSide: 1
    }
    HallSeatView {
        objectName: "PlayerSeat_5"
        at: Qt.point(90, 330)
        giftSide: 1
    }
    HallSeatView {
        objectName: "PlayerSeat_6"
        at: Qt.point(90, 168)
        giftSide: 1
    }
    HallOwnInfoView {
        objectName: "PlayerSeat_7"
        at: Qt.point(166, 660)
    }
    Label {
        objectName: "BankerInfo"
        x: 640 - width / 2
        y: 160
        width: 260
        height: 32
        visible: false
        size: 20
        bold: true
    }
    NoSeatButton {
        objectName: "NoSeatUsers"
        at: Qt.point(1190, 646)
    }
}
