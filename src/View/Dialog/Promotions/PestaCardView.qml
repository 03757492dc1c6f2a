// A card of the lottery. Its face shows the gold of a plain purchase, upgraded to the prize.
import QtQuick
import Kit

Item {
    width: 204
    height: 284

    Sprite {
        objectName: "Plate"
        anchors.fill: parent
        atlas: "pesta"
        sprite: "poker_b"
    }
    Item {
        objectName: "Face"
        anchors.fill: parent
        visible: false

        Sprite {
            objectName: "Icon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            width: 124
            height: 124
            atlas: "pesta"
        }
        Label {
            objectName: "LbAmount"
            x: 31
            y: 156
            width: parent.width - 62
            height: 42
            size: 28
            bold: true
            color: "#b3261e"
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 198
            name: "arrow_upward"
            color: "#1f8f5f"
        }
        Label {
            objectName: "LbPrice"
            x: 20
            y: 230
            width: parent.width - 40
            height: 32
            size: 20
            color: "#6b5530"
        }
    }
    Item {
        objectName: "Wipe"
        anchors.fill: parent
        anchors.margins: 8
        visible: false
        clip: true

        Rectangle {
            id: light
            y: -parent.height / 4
            width: 70
            height: parent.height * 1.5
            rotation: 20
            color: "#70ffffff"
        }
        NumberAnimation {
            objectName: "frame"
            target: light
            property: "x"
            from: -130
            to: 250
            duration: 400
        }
    }
    Particles {
        objectName: "Star"
        anchors.fill: parent
        visible: false
    }
}
