// The card layer of the Remi table: the draw pile with the count of cards left, the discard pile,
// the shuffle before the deal, and the anchors of the four hands (bottom, left, top, right), each
// with the centre that its cards are laid out around.
import QtQuick
import Kit

FullView {
    id: cardLayer

    readonly property string back: "#24479b"

    component Hand: Item {
        width: 0
        height: 0

        Item { objectName: "PokerPointer" }
    }
    component Pile: Tappable {
        width: 88
        height: 122

        Rectangle {
            anchors.fill: parent
            radius: 9
            color: "#30000000"
            border.color: "#80fffaf0"
            border.width: 2
        }
    }

    Pile {
        objectName: "PokerHeap"
        x: 640 - 120 - width / 2
        y: 300 - height / 2
        visible: false

        Repeater {
            model: 3
            Card {
                x: 4 - index * 3
                y: 4 - index * 3
                width: 80
                faceUp: false
                back: cardLayer.back
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: 6
            width: 56
            height: 30
            radius: 15
            color: Theme.panel
            border.color: Theme.gold
            visible: count.caption !== ""

            Label {
                id: count

                objectName: "LbLast"
                anchors.fill: parent
                size: 20
                bold: true
                color: Theme.amount
            }
        }
    }
    Pile {
        objectName: "PokerDiscard"
        x: 640 + 120 - width / 2
        y: 300 - height / 2
        visible: false
    }

    // Two halves of the deck part, riffle into each other and square up.
    Item {
        id: shuffle

        objectName: "PokerShuffle"
        x: 640
        y: 300
        visible: false

        property real progress: 0
        readonly property real part: Math.sin(Math.min(progress * 2, 1) * Math.PI)

        Repeater {
            model: 10
            Card {
                readonly property bool fromLeft: index % 2 === 0
                readonly property real riffle: Math.max(0, Math.min(1, shuffle.progress * 10 - index * 0.6))
                x: -width / 2 + (fromLeft ? -1 : 1) * 70 * shuffle.part * (1 - riffle * 0.2)
                y: -height / 2 - index * 1.5 - 30 * shuffle.part * (index % 3) / 3
                rotation: (fromLeft ? -1 : 1) * 12 * shuffle.part
                width: 80
                faceUp: false
                back: cardLayer.back
            }
        }
        NumberAnimation {
            objectName: "frame"
            target: shuffle
            property: "progress"
            from: 0
            to: 1
            duration: 1200
        }
    }

    Item {
        objectName: "PokerMark"
        anchors.fill: parent

        Hand { objectName: "Poker_0"; x: 640; y: 610 }
        Hand { objectName: "Poker_1"; x: 150; y: 330 }
        Hand { objectName: "Poker_2"; x: 640; y: 100 }
        Hand { objectName: "Poker_3"; x: 1130; y: 330 }
    }
}
