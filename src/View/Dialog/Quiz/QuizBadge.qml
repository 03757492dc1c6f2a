// A team's badge: the atlas's sprite "…Icon", or else the picture "…Texture" downloaded for it.
import QtQuick
import Kit

Item {
    property alias iconName: icon.objectName
    property alias textureName: texture.objectName

    width: 84
    height: 84

    Sprite {
        id: icon
        anchors.fill: parent
        atlas: "quiz"
    }
    Photo {
        id: texture
        anchors.fill: parent
        size: 84
        face: "🛡️"
        roundness: 0.5
        borderWidth: 2
        visible: false
    }
}
