// The gold of an offer beside its picture. Children go below the amount.
import QtQuick
import Kit

Panel {
    default property alias lines: lines.data
    property alias picture: picture.sprite

    width: parent.width
    height: 230
    sunken: true

    data: [
        Particles {
            anchors.centerIn: picture
            width: 226
            height: 226
            kind: "rays"
            looping: true
        },
        Sprite {
            id: picture
            x: 70
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 160
            atlas: "store"
        },
        Column {
            id: lines
            x: 290
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 30

            Label {
                objectName: "LbGold"
                width: parent.width
                height: 100
                size: 76
                bold: true
                color: Theme.amount
            }
        }
    ]
}
