// A pack of gold in the store.
import QtQuick
import Kit

Panel {
    height: 84

    Sprite {
        objectName: "Sprite"
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 68
        atlas: "store"
    }
    Row {
        x: 104
        height: parent.height
        spacing: 16

        Label {
            objectName: "LbGold"
            width: Math.max(128, implicitWidth)
            height: parent.height
            size: 32
            bold: true
            alignLeft: true
            color: Theme.amount
        }
        Label {
            objectName: "DeletedLabel"
            width: Math.max(72, implicitWidth)
            height: parent.height
            size: 22
            font.strikeout: true
            alignLeft: true
            color: Theme.muted
        }
        Badge {
            objectName: "MultipleLabel"
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Sprite {
        objectName: "Img"
        x: buy.x - width - 14
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        height: 32
        atlas: "store"
    }
    Button {
        id: buy
        objectName: "BtnBuy"
        x: parent.width - width - 18
        anchors.verticalCenter: parent.verticalCenter
        width: 206
        look: "go"
    }
}
