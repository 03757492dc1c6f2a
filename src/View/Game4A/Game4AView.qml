// The card-compare table: five seats around the felt, the heap and the throw pile in its middle,
// and the layers of its controls, back to front.
import QtQuick
import Kit
import "../GameBase"
import "../GameBase/TurnTable"

FullView {
    property alias cloth: felt.color

    Backdrop {}
    Blocker {}
    Felt {
        id: felt
        x: 120
        y: 110
        color: "#2a6b4a"
    }

    // The heap, the throw pile and the five hands.
    Game4APokerLayer { objectName: "PokerLayer" }
    // The five seats, the player's own at the bottom.
    Game4ASeatsLayer { objectName: "PlayerSeats" }
    // The room label, the banker mark, the turn alarm, the waiting label and the marks.
    Game4ARoomLayer { objectName: "RoomLayer" }
    Game4AOperate {}
    FullView { objectName: "PropLayer" }
    TableMenuView { objectName: "MenuPanel" }
}
