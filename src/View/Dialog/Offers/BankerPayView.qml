// The offer for a player who wants the banker's seat.
import QtQuick
import Kit

OfferFrame {
    title: _txt("Banker's pack")

    OfferGold {
        picture: "gold_icon6"

        OfferBonus {}
    }
}
