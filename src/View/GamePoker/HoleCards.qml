// One position's hand, centred where its cards lie at the showdown: over the photo.
import QtQuick
import Kit
import "../GameBase"

Item {
    id: hand

    // The seat's centre, and its side that faces the middle of the table: -1 left, 1 right.
    property point at
    property int inward: 1

    x: at.x
    y: at.y - 11

    Item {
        objectName: "PokerPointer"
        x: hand.inward * 67 - 5
        y: 16
    }
    // The player's own cards lie above it.
    Panel {
        objectName: "PokerType"

        property alias caption: name.caption

        x: 76
        y: 65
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
    GainLabel {}
}
