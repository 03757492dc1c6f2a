// The QiuQiu table: seven places around the felt, clockwise from the bottom, and the layers of its
// controls, back to front.
import QtQuick
import Kit
import "../GameBase"

FullView {
    property alias cloth: felt.color

    Backdrop {}
    Blocker {}
    Felt {
        id: felt
        x: 120
        y: 110
    }

    RoomPanel {
        Sprite {
            objectName: "Rounder"
            anchors.centerIn: parent
            z: -1
            width: 560
            height: 120
            visible: false
            atlas: "game99"
            sprite: "turn_beam"
        }
        Label {
            objectName: "TableInfo"
            x: 96
            y: 22
            width: 440
            height: 30
            size: 19
            alignLeft: true
            color: Theme.muted
        }
    }
    RollingTotal {
        objectName: "BetTotalLayer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 176
    }
    Hands99 {}
    PondBadges {}
    FullView {
        objectName: "SeatsLayer"

        Seat99 {
            objectName: "PlayerSeat_0"
            at: Qt.point(706, 506)
        }
        Seat99 {
            objectName: "PlayerSeat_1"
            at: Qt.point(262, 480)
            betAt: Qt.point(-24, -72)
        }
        Seat99 {
            objectName: "PlayerSeat_2"
            at: Qt.point(124, 280)
            betAt: Qt.point(140, -22)
        }
        Seat99 {
            objectName: "PlayerSeat_3"
            at: Qt.point(330, 108)
            betAt: Qt.point(126, 62)
        }
        Seat99 {
            objectName: "PlayerSeat_4"
            at: Qt.point(950, 108)
            giftSide: 1
            betAt: Qt.point(-126, 62)
        }
        Seat99 {
            objectName: "PlayerSeat_5"
            at: Qt.point(1156, 280)
            giftSide: 1
            betAt: Qt.point(-140, -22)
        }
        Seat99 {
            objectName: "PlayerSeat_6"
            at: Qt.point(1018, 480)
            giftSide: 1
            betAt: Qt.point(24, -72)
        }
        // Left of the bottom place, to make room for the player's large tiles.
        RingSeatView {
            objectName: "OwnPlace"
            at: Qt.point(508, 506)
            bankerAt: Qt.point(-66, -34)
            visible: false
        }
    }
    TableDealerView {}
    FullView { objectName: "ChipsLayer" }
    WaitPanels {
        AdjustBar {}
    }
    ActionPanel99 {}
    MatchLayer {}
    FullView { objectName: "PropLayer" }
    TableMenuView {}
}
