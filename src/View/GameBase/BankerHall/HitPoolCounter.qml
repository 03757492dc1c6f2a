// The hit pool's counter for a hall's menu bar, with the two lights that flash at a payout.
import QtQuick
import Kit

Tappable {
    objectName: "hitPool"
    width: 260
    height: 64

    component Light: Sprite {
        id: light

        width: 90
        height: 90
        atlas: "bankerhall"
        sprite: "hit_light"
        visible: false

        SequentialAnimation {
            objectName: "light"
            loops: 3

            NumberAnimation { target: light; property: "opacity"; from: 0.2; to: 1; duration: 160 }
            NumberAnimation { target: light; property: "opacity"; to: 0.2; duration: 160 }
        }
    }

    Item {
        anchors.fill: parent

        Light { objectName: "hitLight1"; x: -34; y: -13 }
        Light { objectName: "hitLight2"; x: parent.width - 56; y: -13 }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.shade
            border.color: Theme.gold
            border.width: 2
        }
        Coin {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
        }
        Label {
            objectName: "hitLabel"
            x: 58
            width: parent.width - 72
            height: parent.height
            size: 26
            bold: true
            color: Theme.amount
        }
    }
}
