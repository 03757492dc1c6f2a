// The Samgong ring: seven places evenly round the felt, the player's own at the bottom left of the
// middle, where its wide hand has room. The top place, under the dealer, holds no seat: the seats
// pass it as the ring turns.
import QtQuick
import Kit

FullView {
    objectName: "SeatsLayer"

    SamgongSeat {
        objectName: "PlayerSeat_0"
        at: Qt.point(419, 599)
        betAt: Qt.point(0, -84)
    }
    SamgongSeat {
        objectName: "PlayerSeat_1"
        at: Qt.point(143, 419)
        betAt: Qt.point(130, -30)
    }
    SamgongSeat {
        objectName: "PlayerSeat_2"
        at: Qt.point(241, 195)
        betAt: Qt.point(130, 50)
    }
    SamgongSeat {
        objectName: "PlayerSeat_3"
        at: Qt.point(640, 95)
    }
    SamgongSeat {
        objectName: "PlayerSeat_4"
        at: Qt.point(1039, 195)
        giftSide: 1
        betAt: Qt.point(-130, 50)
    }
    SamgongSeat {
        objectName: "PlayerSeat_5"
        at: Qt.point(1137, 419)
        giftSide: 1
        betAt: Qt.point(-130, -30)
    }
    SamgongSeat {
        objectName: "PlayerSeat_6"
        at: Qt.point(861, 599)
        giftSide: 1
        betAt: Qt.point(0, -84)
    }
}
