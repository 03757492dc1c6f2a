// The Samgong table: six places in a ring around the felt, the player's own at the bottom, the
// house hand under the dealer at the head, and the layers of its controls, back to front.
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
        color: "#2a5a3c"
    }

    // The six places and the house seat.
    SamgongSeatsLayer {}
    // The dealer, the tip button and the thank-you bubble.
    SamgongDealerLayer {}
    // The hands, fanned in front of their seats.
    SamgongPokerLayer {}
    // The table label and the banker's mark.
    RoomPanel {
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
    // The chips of the bets and of the settlement.
    FullView { objectName: "ChipsLayer" }
    // The start, the versus, the win, the special hands and the busts.
    SamgongEffectLayer { objectName: "EffectLayer" }
    // The countdowns and the waiting boxes.
    SamgongState {}
    // The bet amounts, and the draw and stand buttons.
    SamgongOperate {}
    FullView { objectName: "PropLayer" }
    TableMenuView {}
}
