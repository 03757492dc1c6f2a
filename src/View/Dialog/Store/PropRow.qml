// A pack of horns or tools, or the noble gift, in the store.
import QtQuick
import Kit

Panel {
    height: 104

    Sprite {
        objectName: "PropIcon"
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 68
        atlas: "store"
    }
    Column {
        x: 104
        anchors.verticalCenter: parent.verticalCenter
        width: buy.x - x - 14

        Label {
            objectName: "LbTitle"
            width: parent.width
            height: 36
            size: 26
            bold: true
            alignLeft: true
            color: Theme.amount
        }
        Label {
            objectName: "LbUnit"
            width: parent.width
            size: 18
            wrap: true
            alignLeft: true
            color: Theme.muted
        }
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
