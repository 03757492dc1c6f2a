// One of the first three of the wealth rank: medal, photo, name and gold.
import QtQuick
import Kit

Column {
    property int place: 1

    width: 116
    spacing: 4
    visible: false

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 44
        height: 44
        atlas: "lobby"
        sprite: "rank_" + parent.place
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.place === 1 ? 96 : 84
        height: width

        Photo {
            objectName: "Photo"
            anchors.centerIn: parent
            size: parent.width - 8
        }
    }
    Label {
        objectName: "Name"
        width: parent.width
        height: 30
        size: 20
        bold: true
        mayElide: true
    }
    Label {
        objectName: "Money"
        width: parent.width
        height: 28
        size: 19
        bold: true
        color: "#9a6408"
    }
}
