// A rules page's list of hands from the best down, each with a picture, its cards if any, and a
// line.
import QtQuick
import Kit

Column {
    id: ranks

    // Of {sprite, about} and, where the cards tell it best, `cards`: [rank, suit] pairs.
    property var hands: []

    spacing: 8

    Repeater {
        model: ranks.hands

        Panel {
            required property var modelData

            width: ranks.width
            height: 56

            Sprite {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 46
                atlas: "bankerhall"
                sprite: parent.modelData.sprite
            }
            Row {
                id: cards
                x: 176
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Repeater {
                    model: parent.parent.modelData.cards ?? []

                    Card {
                        required property var modelData

                        width: 32
                        rank: modelData[0]
                        suit: modelData[1]
                    }
                }
            }
            Label {
                x: cards.width > 0 ? 176 + cards.width + 16 : 176
                width: parent.width - x - 14
                height: parent.height
                size: 21
                alignLeft: true
                caption: parent.modelData.about
            }
        }
    }
}
