// The card-flip lottery.
import QtQuick
import Kit
import "../../Reward"

DialogFrame {
    id: view

    component Place: PestaCardView {
        property int place

        objectName: "Card_" + place
        x: (parent.width - width) / 2 + (place - 2.5) * 228
        y: (parent.height - height) / 2
    }

    title: _txt("翻牌有礼")
    windowWidth: 1000
    windowHeight: 620

    header: [
        Label {
            objectName: "LbPrompt"
            x: 40
            y: 96
            width: parent.width - 80
            height: 44
            size: 26
        },
        Row {
            objectName: "Bonus"
            x: 28
            y: 24
            spacing: 10
            visible: false

            Label {
                height: bonus.height
                caption: _txt("Bonus up to")
                size: 20
                color: Theme.muted
            }
            Badge {
                id: bonus
                objectName: "LbBonus"
                size: 24
            }
        },
        Label {
            objectName: "LbHint"
            x: 40
            y: 472
            width: parent.width - 80
            height: 40
            visible: false
            caption: _txt("Tap a card to buy it and see your prize")
            color: Theme.muted
        },
        Button {
            objectName: "BtnTurn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 524
            width: 280
            height: 70
            size: 28
            look: "go"
            caption: _txt("Shuffle")
        },
        // The overlay is a sibling of the cards, so that the drawn one can stand above it.
        Item {
            anchors.centerIn: parent
            width: view.width
            height: view.height

            Place { place: 1 }
            Place { place: 2 }
            Place { place: 3 }
            Place { place: 4 }
            Blocker {
                objectName: "Won"
                z: 1
                visible: false
                color: "#e6060a1a"

                Particles {
                    anchors.centerIn: parent
                    width: 620
                    height: 620
                    kind: "rays"
                    looping: true
                }
                RibbonTitle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 76
                    sprite: "title_en"
                }
                Label {
                    y: 612
                    width: parent.width
                    caption: _txt("Tap to continue")
                }
            }
        },
        Spinner {
            objectName: "Loading"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 456
        }
    ]
}
