// A piece's slot on the scratch card: its icon, which sways while pieces are held, the count,
// and the button to give one away or to ask friends for one.
import QtQuick
import Kit

Rectangle {
    id: slot

    property string piece

    width: 86
    height: 176
    radius: 16
    color: Theme.row
    border.color: Theme.line
    border.width: 2

    Rectangle {
        objectName: "Eff"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 76
        height: 76
        radius: 38
        color: "#40f5b82e"
        visible: false
    }
    Sprite {
        id: icon

        objectName: "Icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 68
        height: 68
        atlas: "scraping"
        sprite: slot.piece

        SequentialAnimation {
            objectName: "tween"
            loops: Animation.Infinite

            NumberAnimation { target: icon; property: "rotation"; to: 8; duration: 400 }
            NumberAnimation { target: icon; property: "rotation"; to: -8; duration: 800 }
            NumberAnimation { target: icon; property: "rotation"; to: 0; duration: 400 }
        }
    }
    Label {
        objectName: "LbCount"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84
        width: 80
        height: 28
        size: 22
        bold: true
        color: Theme.amount
        visible: false
    }
    Button {
        objectName: "BtnSend"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 114
        width: 78
        height: 56
        size: 18
        look: "go"
        caption: _txt("Give")
        visible: false
    }
    Button {
        objectName: "BtnAdd"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 114
        width: 78
        height: 56
        size: 18
        look: "blue"
        caption: _txt("Ask")
    }
}
