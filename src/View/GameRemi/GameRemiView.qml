// The Remi table: four places around the felt, the two piles in its middle, the player's hand along
// the bottom, and the layers of its controls, back to front.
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
        color: "#1f6b4a"
    }

    // The piles, the discard chain and the four hands.
    RemiPokerLayer { objectName: "PokerLayer" }
    // The four seats, the player's own at the bottom.
    RemiSeatsLayer { objectName: "SeatsLayer" }
    // The room label, the turn pointer, the countdowns, the waiting panel and the win effect.
    TurnRoomLayer { objectName: "RoomLayer" }
    // The action buttons, the sort buttons, the card tool and the hosting bar.
    RemiOperate {}
    // The chips that fly at the end of a hand.
    FullView { objectName: "ChipsLayer" }
    // The first-play hint.
    RemiGuideLayer { objectName: "GuideLayer" }
    FullView { objectName: "PropLayer" }
    TableMenuView { objectName: "MenuLayer" }
}
