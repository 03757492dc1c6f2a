// The offer behind a table's pay button.
import QtQuick
import Kit

OfferFrame {
    title: _txt("Special offer")
    buyCaption: _txt("Buy")

    OfferGold {
        picture: "gold_icon5"

        Label {
            objectName: "MoneyLabel"
            width: parent.width
            height: 48
            size: 28
        }
    }
}
