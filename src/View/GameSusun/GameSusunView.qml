// The Susun table: four places around the felt, each with its three rows of cards, the player's own
// at the bottom, and the layers of its controls, back to front.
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
        color: "#1d5d6b"
    }

    // The four seats, the player's own at the bottom.
    SusunSeatsLayer { objectName: "SeatLayer" }
    // The rows of cards in front of each seat.
    SusunPokerLayer { objectName: "PokerLayer" }
    // The room label, the alarm, the waiting notice, the change-table box and the game-over banner.
    TurnRoomLayer { objectName: "RoomLayer" }
    // The busts, the shots, the row banners, the scores and the special hands of the show.
    SusunEffectLayer { objectName: "EffectLayer" }
    // The chips that fly at the end of a game.
    FullView { objectName: "ChipsLayer" }
    // The arrangement panel.
    SusunOperate { objectName: "OperateLayer" }
    FullView { objectName: "PropLayer" }
    TableMenuView { objectName: "MenuLayer" }
}
