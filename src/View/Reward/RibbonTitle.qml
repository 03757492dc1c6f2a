// A title on a ribbon. Its "flowLight" animation runs a light across it.
import QtQuick
import Kit

Sprite {
    atlas: "reward"
    width: 600
    height: 120

    Item {
        id: face
        x: parent.width * 0.12
        y: parent.height * 0.07
        width: parent.width * 0.76
        height: parent.height * 0.7
        clip: true

        Rectangle {
            id: light
            anchors.verticalCenter: parent.verticalCenter
            x: -2 * width
            width: 80
            height: parent.height * 1.6
            rotation: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#00ffffff" }
                GradientStop { position: 0.5; color: "#b0ffffff" }
                GradientStop { position: 1; color: "#00ffffff" }
            }
        }
    }
    NumberAnimation {
        objectName: "flowLight"
        target: light
        property: "x"
        from: -2 * light.width
        to: face.width + light.width
        duration: 900
    }
}
