// A playing card.
import QtQuick
import Meja.Art

Picture {
    // 2 to 13, and 14 or 1 for the ace. 0 shows the back.
    property int rank: 0
    // 1 hearts, 2 spades, 3 clubs, 4 diamonds.
    property int suit: 1
    property bool faceUp: true
    property string back: "#b23a48"

    implicitWidth: 80
    implicitHeight: width * 1.4
    layers: [faceUp ? { drawing: "Card", rank, suit } : { drawing: "Card", faceUp, back }]
}
