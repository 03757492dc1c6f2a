// A lottery prize's picture: the sprite of its kind, or a downloaded "Picture", with the corner
// "Badge". Laid out with the goods sprite, which the goods prize keeps.
import QtQuick
import Kit

Item {
    property real size: 96

    width: size
    height: size

    Sprite {
        objectName: "Icon"
        anchors.fill: parent
        atlas: "indiana"
        sprite: "goods"
    }
    Photo {
        objectName: "Picture"
        anchors.fill: parent
        size: parent.size
        face: "🎁"
        roundness: 0.2
        borderWidth: 0
        visible: false
    }
    Sprite {
        objectName: "Badge"
        x: -8
        y: -6
        width: Math.round(parent.size * 0.5)
        height: Math.round(width * 0.5)
        atlas: "indiana"
        sprite: "new_icon"
        visible: false
    }
}
