// One of the hit pool's last winners: photo, name and what the pool paid.
import QtQuick
import Kit

Panel {
    width: 400
    height: 74
    visible: false

    Photo {
        objectName: "PlayerHead"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        size: 58
    }
    Label {
        objectName: "name"
        x: 80
        width: (parent.width - 80) * 0.45
        height: parent.height
        size: 22
        bold: true
        alignLeft: true
        mayElide: true
    }
    Coin {
        x: 80 + (parent.width - 80) * 0.45 + 6
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
    }
    Label {
        objectName: "money"
        x: 80 + (parent.width - 80) * 0.45 + 36
        width: parent.width - x - 12
        height: parent.height
        size: 22
        bold: true
        alignLeft: true
        color: Theme.amount
    }
}
