// The four seats of the Susun table, going round clockwise: the player's own at the bottom left of
// his rows, then left, top and right, each beside the place where its thirteen cards lie. A free
// seat shows as a place to sit while the player watches. What a player is doing shows above the
// photo, or below it at the top seat, so that it hides neither the VIP tag nor the plate.
import QtQuick
import Kit
import "../GameBase/TurnTable"

FullView {
    TurnSeatView {
        objectName: "PlayerSeat_0"
        // Right of the chat and props buttons, the plate on the far side from them.
        at: Qt.point(256, 630)
        plateSide: 1
        giftSide: -1
        scoreAt: Qt.point(0, 70)
        stateY: -30
    }
    TurnSeatView {
        objectName: "PlayerSeat_1"
        at: Qt.point(92, 318)
        giftSide: 1
        stateY: -30
    }
    TurnSeatView {
        objectName: "PlayerSeat_2"
        at: Qt.point(420, 86)
        plateSide: -1
        giftSide: 1
        scoreAt: Qt.point(0, -64)
        stateY: height + 4
    }
    TurnSeatView {
        objectName: "PlayerSeat_3"
        at: Qt.point(1188, 318)
        giftSide: -1
        stateY: -30
    }
}
