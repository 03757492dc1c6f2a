// A Samgong seat: a ring seat whose gold line shows the player's whole gold, with the chip that
// flies to the bet and the gain that rises over the seat after a win.
import QtQuick
import Kit
import "../GameBase"

RingSeatView {
    Sprite {
        objectName: "FlyingChip"
        anchors.centerIn: parent
        z: 3
        width: 28
        height: 28
        visible: false
        atlas: "betting"
        sprite: "chip_1"
    }
    GainLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -16
    }
}
