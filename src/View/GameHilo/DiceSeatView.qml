// A seat of the sic-bo table: the face with the gold under the name, and the gain that rises over
// it after a win, with a burst of sparkles and a flash of the plate.
import QtQuick
import Kit
import "../GameBase"
import "../GameBase/Hall"

SeatFaceView {
    id: seat

    plateLine: Item {
        anchors.fill: parent

        Coin {
            objectName: "GoldIcon"
            anchors.verticalCenter: parent.verticalCenter
            size: 20
        }
        Label {
            objectName: "PlayerGold"
            x: 22
            width: parent.width - 22
            height: parent.height
            size: 19
            bold: true
            color: Theme.amount
        }
    }

    Rectangle {
        id: board
        objectName: "BoardEffect"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 82
        z: -1
        width: 140
        height: 56
        radius: 13
        visible: opacity > 0
        opacity: 0
        color: "transparent"
        border.color: Theme.gold
        border.width: 3

        data: SequentialAnimation {
            objectName: "tween"

            NumberAnimation { target: board; property: "opacity"; to: 1; duration: 150 }
            NumberAnimation { target: board; property: "opacity"; to: 0.2; duration: 250 }
            NumberAnimation { target: board; property: "opacity"; to: 1; duration: 250 }
            NumberAnimation { target: board; property: "opacity"; to: 0; duration: 350 }
        }
    }
    Particles {
        objectName: "ParticleEffect"
        anchors.centerIn: parent
        width: 200
        height: 200
        z: 3
    }
    HallGainLabel {
        objectName: "GoldAnimat"
        y: -16
    }
}
