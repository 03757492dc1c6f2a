// The seven seats of the sic-bo table: the player's own at the bottom, right of the chips, and the
// others on around the table, up the right edge and down the left.
import QtQuick
import Kit

Item {
    anchors.fill: parent

    DiceSeatView {
        objectName: "PlayerSeat_0"
        at: Qt.point(960, 612)
        giftSide: 1
    }
    DiceSeatView {
        objectName: "PlayerSeat_1"
        at: Qt.point(1214, 470)
    }
    DiceSeatView {
        objectName: "PlayerSeat_2"
        at: Qt.point(1214, 330)
    }
    DiceSeatView {
        objectName: "PlayerSeat_3"
        at: Qt.point(1214, 190)
    }
    DiceSeatView {
        objectName: "PlayerSeat_4"
        at: Qt.point(66, 190)
        giftSide: 1
    }
    DiceSeatView {
        objectName: "PlayerSeat_5"
        at: Qt.point(66, 330)
        giftSide: 1
    }
    DiceSeatView {
        objectName: "PlayerSeat_6"
        at: Qt.point(66, 470)
        giftSide: 1
    }
}
