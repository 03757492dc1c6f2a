// A busted hand's explosion: a flash that swells and fades among sparks, then hides. It plays as
// "card_explode_animation".
import QtQuick
import Kit

Item {
    id: burst

    property alias atlas: flash.atlas
    property alias sprite: flash.sprite

    width: 220
    height: 220
    visible: false

    Particles {
        id: sparks
        anchors.fill: parent
        color: "#ff9a3c"
    }
    Sprite {
        id: flash
        anchors.centerIn: parent
        width: 140
        height: 140
    }
    SequentialAnimation {
        objectName: "card_explode_animation"

        ParallelAnimation {
            NumberAnimation { target: flash; property: "scale"; from: 0.2; to: 1.2; duration: 300 }
            NumberAnimation { target: sparks; property: "progress"; from: 0; to: 1; duration: 900 }
        }
        NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: 400 }
        PropertyAction { target: burst; property: "visible"; value: false }
        PropertyAction { target: flash; property: "opacity"; value: 1 }
    }
}
