// The first-play guide of Susun: three rows of an example hand, a speech bubble that says how cards
// change places, and the button that enters a table. After a moment each row shows its type.
import QtQuick
import Kit

Popup {
    windowWidth: 900
    windowHeight: 600

    component Hand: Row {
        property var cards: []

        spacing: 8

        Repeater {
            model: parent.cards

            Card {
                required property var modelData

                width: 66
                rank: modelData[0]
                suit: modelData[1]
            }
        }
    }

    Panel {
        objectName: "Guidebg"
        anchors.fill: parent
        radius: 24
        color: Theme.panel
        border.color: Theme.trim
        border.width: 3

        Column {
            x: 150
            y: 40
            spacing: 14

            Hand {
                x: 74
                cards: [[12, 1], [12, 3], [5, 2]]
            }
            Hand { cards: [[4, 2], [5, 4], [6, 1], [7, 3], [8, 2]] }
            Hand { cards: [[10, 1], [10, 2], [10, 4], [3, 1], [3, 3]] }
        }

        Item {
            objectName: "CardType"
            x: 550
            y: 40
            width: 300
            height: 310
            visible: false

            Repeater {
                model: 3

                Sprite {
                    required property int index

                    objectName: "OrderState" + (index + 1)
                    y: 24 + index * 106
                    width: 44
                    height: 44
                    atlas: "susunpanel"
                    sprite: "sprite_right"

                    Label {
                        objectName: "OrderLabel"
                        x: 56
                        width: 200
                        height: parent.height
                        size: 26
                        bold: true
                        alignLeft: true
                        color: Theme.amount
                    }
                }
            }
        }

        // A finger dragging a card, then the rows in order.
        Icon {
            objectName: "Guidebott1"
            x: 560
            y: 150
            size: 96
            name: "swap_horiz"
            color: Theme.cream
        }
        Icon {
            objectName: "Guidebott2"
            x: 40
            y: 150
            size: 96
            name: "thumb_up"
            color: Theme.go
            visible: false
        }

        Item {
            objectName: "Bub"
            x: 150
            y: 390
            width: 600
            height: 72

            Sprite {
                anchors.fill: parent
                atlas: "susunpanel"
                sprite: "guide_bubble"
            }
            Label {
                objectName: "GuideLabel"
                x: 16
                width: parent.width - 32
                height: parent.height
                size: 24
                color: Theme.ink
            }
        }
        Button {
            objectName: "Btn"
            x: (parent.width - width) / 2
            y: 490
            width: 280
            look: "go"
            caption: _txt("Play now")
        }
    }
}
