// The card layer of the Susun table: the anchors of the four hands (the player's own at the
// bottom, then left, top and right; each the foot of its fans), the heap that the
// deal comes from, left of the alarm in the middle, and the big banner of a special hand.
import QtQuick
import Kit

FullView {
    component Hand: Item {
        width: 0
        height: 0
    }

    Hand { objectName: "Poker_0"; x: 640; y: 700 }
    Hand { objectName: "Poker_1"; x: 330; y: 520 }
    Hand { objectName: "Poker_2"; x: 640; y: 330 }
    Hand { objectName: "Poker_3"; x: 950; y: 520 }

    Item {
        objectName: "PokerHeap"
        x: 520 - width / 2
        y: 360 - height / 2
        width: 64
        height: 90
        visible: false

        Repeater {
            model: 3
            Card {
                x: 4 - index * 3
                y: 4 - index * 3
                width: 64
                faceUp: false
            }
        }
    }

    Item {
        id: special
        objectName: "SpecialEffect"
        x: 640 - width / 2
        y: 360 - height / 2
        // Narrow enough, even at the top of its swell, to keep clear of the bust labels of the
        // hands on either side.
        width: 380
        height: 130
        visible: false

        Sprite {
            anchors.fill: parent
            atlas: "susunshow"
            sprite: "special_type_bg"
        }
        Label {
            objectName: "txt"
            anchors.centerIn: parent
            width: parent.width - 60
            height: 80
            size: 46
            bold: true
            color: "#fff4c2"
            style: Text.Outline
            styleColor: "#7a1420"
        }
        SequentialAnimation {
            objectName: "eff_special_type"

            ParallelAnimation {
                NumberAnimation { target: special; property: "scale"; from: 0.3; to: 1.1; duration: 300 }
                NumberAnimation { target: special; property: "opacity"; from: 0; to: 1; duration: 300 }
            }
            NumberAnimation { target: special; property: "scale"; to: 1; duration: 150 }
            PauseAnimation { duration: 2800 }
            NumberAnimation { target: special; property: "opacity"; to: 0; duration: 400 }
            PropertyAction { target: special; property: "visible"; value: false }
        }
    }
}
