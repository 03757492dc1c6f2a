// One position's hand, centred where its cards lie at the showdown: beside the photo, on the side
// that faces the middle of the table.
import QtQuick
import Kit
import "../GameBase"

Item {
    id: hand

    // The seat's centre, the showdown place's offset from it, and the seat's side that faces the
    // middle of the table: -1 left, 1 right.
    property point at
    property point shown
    property int inward: 1

    x: at.x + shown.x
    y: at.y + shown.y

    Item {
        objectName: "PokerPointer"
        x: hand.inward * 67 - 5 - hand.shown.x
        y: 5 - hand.shown.y
    }
    // The player's own cards lie above it.
    Panel {
        objectName: "PokerType"

        property alias caption: name.caption

        x: 76 - hand.shown.x
        y: 54 - hand.shown.y
        width: 156
        height: 32
        radius: height / 2
        visible: false
        color: Theme.gold

        Label {
            id: name
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            size: 19
            bold: true
            color: Theme.ink
        }
    }
    // A winner's gain rises from the photo, clear of the cards.
    Item {
        x: -hand.shown.x
        y: -hand.shown.y

        GainLabel {}
    }
}
