// A pooled tile of the banker QiuQiu hall, at the banker's size.
import QtQuick
import Kit

Tile {
    width: 44
    height: 88
    faceUp: false
}
