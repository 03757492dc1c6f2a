// A small tile on the domino table's result.
import QtQuick
import Kit

Tile {
    width: 44
    height: 88
}
