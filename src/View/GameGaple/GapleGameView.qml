// The Gaple table: four places around the felt, the chain across its middle, and the layers of its
// controls, back to front.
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
        color: "#1d6f8c"
    }

    // The heap, the chain and the four hands.
    GapleTiles { objectName: "PokerLayer" }
    // The four seats, the player's own at the bottom.
    GapleSeatsLayer { objectName: "PlayerSeats" }
    // The room label, the banker mark, the turn alarm, the waiting panel and the effects.
    TurnRoomLayer { objectName: "RoomLayer" }
    GapleOperate {}
    FullView { objectName: "PropLayer" }
    TableMenuView { objectName: "MenuPanel" }
}
