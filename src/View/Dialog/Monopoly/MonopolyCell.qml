// A cell of the dice board: its prize's picture and amount, or the start.
import QtQuick
import Kit

Item {
    property int number: 1

    width: 104
    height: 96

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: 14
        color: number === 1 ? "#2fb36d" : number % 2 ? "#2c3878" : "#3a4a9a"
        border.color: Theme.line
        border.width: 2
    }
    Sprite {
        objectName: "Icon"
        x: 6
        y: 4
        width: 92
        height: 80
        atlas: "monopolyicon"
        visible: number !== 1
    }
    Rectangle {
        x: 10
        y: parent.height - 30
        width: parent.width - 20
        height: 24
        radius: 12
        color: "#c0060a1a"
        visible: num.caption !== ""

        Label {
            id: num
            objectName: "Num"
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            size: 17
            bold: true
            color: Theme.amount
        }
    }
    Label {
        x: 6
        y: parent.height - 32
        width: parent.width - 12
        height: 28
        size: 20
        bold: true
        caption: _txt("Start")
        visible: number === 1
    }
}
