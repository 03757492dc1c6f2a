// The card layer of the card-compare table: the heap in the middle with the count of cards left,
// and the marks of the five hands, each at the stage's centre with the anchor of its cards. The own
// row lies at the bottom; the others' fans lie beside their seats, left, upper left, upper right
// and right, so that every throw lands near the middle.
import QtQuick
import Kit

FullView {
    component Mark: Item {
        property point anchor

        x: 640
        y: 360
        width: 0
        height: 0

        Item {
            objectName: "PokerPointer"
            x: parent.anchor.x
            y: parent.anchor.y
            width: 0
            height: 0
        }
    }

    Item {
        objectName: "PokerHeap"
        x: 640 - width / 2
        y: 150 - height / 2
        width: 64
        height: 90

        Repeater {
            model: 3
            Card {
                x: 4 - index * 3
                y: 4 - index * 3
                width: 64
                faceUp: false
                back: "#7a1f2b"
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: 6
            width: 64
            height: 28
            radius: 14
            color: "#c0101630"

            Label {
                objectName: "LbLast"
                anchors.fill: parent
                size: 20
                bold: true
                color: Theme.amount
                caption: "52"
            }
        }
    }

    Item {
        objectName: "PokerMark"
        anchors.fill: parent

        Mark { objectName: "Poker_0"; anchor: Qt.point(0, 260) }
        Mark { objectName: "Poker_1"; anchor: Qt.point(-310, 20) }
        Mark { objectName: "Poker_2"; anchor: Qt.point(-160, -90) }
        Mark { objectName: "Poker_3"; anchor: Qt.point(160, -90) }
        Mark { objectName: "Poker_4"; anchor: Qt.point(310, 20) }
    }
}
