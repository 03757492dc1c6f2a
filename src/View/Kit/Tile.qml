// A domino tile. It lies on its side when it is wider than high.
import QtQuick
import Meja.Art

Picture {
    // The pips, 0 to 6, of the upper (or left) half and of the other.
    property int first: 0
    property int second: 0
    property bool faceUp: true

    implicitWidth: 62
    implicitHeight: width * 2
    layers: [faceUp ? { drawing: "Tile", first, second } : { drawing: "Tile", faceUp }]
}
