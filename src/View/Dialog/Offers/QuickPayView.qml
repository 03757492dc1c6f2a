// The offer for a player who is short of gold, with the reason why it came.
import QtQuick
import Kit

OfferFrame {
    title: _txt("金币不足")

    Item {
        objectName: "PromptBack"
        width: parent.width
        height: 72

        Label {
            objectName: "Label"
            anchors.fill: parent
            wrap: true
        }
    }
    OfferGold {
        picture: "gold_icon4"

        OfferBonus {}
    }
}
