// The five seats of the slot room around the reels: the player's own in the bottom left, with the
// store's bonus under its money, and the others two on each side.
import QtQuick
import Kit
import "../GameBase/TurnTable"

FullView {
    objectName: "SeatsLayer"

    TurnSeatView {
        id: own
        objectName: "PlayerSeat_0"
        at: Qt.point(172, 626)
        plateSide: 1
        giftSide: -1

        Rectangle {
            objectName: "DiscountTag"
            x: own.width + 4
            y: 72
            width: 70
            height: 24
            radius: 12
            color: "#cc0b1026"
            border.color: Theme.gold

            Label {
                objectName: "LbDiscount"
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                size: 16
                bold: true
                color: Theme.gold
            }
        }
    }
    TurnSeatView {
        objectName: "PlayerSeat_1"
        at: Qt.point(84, 420)
        giftSide: 1
    }
    TurnSeatView {
        objectName: "PlayerSeat_2"
        at: Qt.point(84, 216)
        giftSide: 1
    }
    TurnSeatView {
        objectName: "PlayerSeat_3"
        at: Qt.point(1196, 216)
        giftSide: -1
    }
    TurnSeatView {
        objectName: "PlayerSeat_4"
        at: Qt.point(1196, 420)
        giftSide: -1
    }
}
