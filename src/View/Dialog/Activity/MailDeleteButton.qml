// The mail's delete-mode button in the title bar: its sprite tells whether the mode is on.
import QtQuick
import Kit

Tappable {
    property alias sprite: face.sprite
    property alias atlas: face.atlas

    width: 60
    height: 60

    Sprite {
        id: face
        anchors.fill: parent
        atlas: "mail"
        sprite: "btn_delete1"
    }
}
