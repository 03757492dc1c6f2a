// A pooled playing card, with the dark cover of one that does not count.
import QtQuick
import Kit

Card {
    faceUp: false
    transform: Translate { x: shake.offset }

    Shake { id: shake }
    Rectangle {
        objectName: "Mask"
        anchors.fill: parent
        radius: width * 0.1
        visible: false
        color: "#90060a1a"
    }
}
