// One prize of the wheel, drawn in its wedge from the rim inwards: the name, then its picture,
// which is the atlas's sprite or else a downloaded "Texture".
import QtQuick
import Kit

Item {
    width: 480
    height: 480

    Label {
        objectName: "Name"
        x: 180
        y: 18
        width: 120
        height: 30
        size: 19
        bold: true
        color: Theme.amount
        style: Text.Outline
        styleColor: "#1a2050"
    }
    Sprite {
        objectName: "Icon"
        x: 204
        y: 56
        width: 72
        height: 72
        atlas: "luckwheel"
    }
    Photo {
        objectName: "Texture"
        x: 204
        y: 56
        size: 72
        face: "🎁"
        roundness: 0.2
        borderWidth: 0
        visible: false
    }
}
