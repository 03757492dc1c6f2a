// A round button of a friend row, drawn from the friends atlas.
import QtQuick
import Kit

Tappable {
    property alias sprite: face.sprite
    property alias atlas: face.atlas

    width: 64
    height: 64

    Sprite {
        id: face
        anchors.fill: parent
        atlas: "friends"
    }
}
