// A QiuQiu seat: a ring seat with the marks for arranging the pairs and for having confirmed them.
import QtQuick
import Kit
import "../GameBase"

RingSeatView {
    Item {
        objectName: "ThinkingIcon"
        x: 58
        y: -8
        z: 2
        width: 36
        height: 36

        SpriteAnimation {
            objectName: "AdjustIcon"
            anchors.fill: parent
            visible: false
            atlas: "table"
            sprite: "arranging"
            looping: true
        }
        Sprite {
            objectName: "SureIcon"

            property real value: 1

            anchors.fill: parent
            visible: false
            scale: value
            atlas: "table"
            sprite: "confirmed"
        }
    }
}
