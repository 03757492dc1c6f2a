// A pooled tile, at the size of the player's own.
import QtQuick
import Kit

Tile {
    id: tile

    property real wobble: 0

    width: 60
    height: 120
    faceUp: false
    transform: Translate { x: shake.running ? tile.wobble : 0 }

    SequentialAnimation {
        id: shake
        objectName: "shake"
        loops: Animation.Infinite

        NumberAnimation { target: tile; property: "wobble"; to: 5; duration: 60 }
        NumberAnimation { target: tile; property: "wobble"; to: -5; duration: 60 }
    }
}
