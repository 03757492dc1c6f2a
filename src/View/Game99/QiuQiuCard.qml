// A pooled tile, at the size of the player's own.
import QtQuick
import Kit
import "../GameBase"

Tile {
    width: 60
    height: 120
    faceUp: false
    transform: Translate { x: shake.offset }

    Shake { id: shake }
}
