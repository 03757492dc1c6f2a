// A cell of the dice board: its prize's picture and amount, or the start.
import QtQuick
import Kit

Item {
    property int number: 1
    property bool hasPiece: false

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
    // The start's own mark, where the piece does not stand.
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        size: 50
        name: "flag"
        color: "#c8f5dc"
        visible: number === 1 && !hasPiece
    }
    // Under the piece's stand, which stops above it.
    Label {
        x: 6
        y: parent.height - 29
        width: parent.width - 12
        height: 26
        size: 19
        bold: true
        caption: _txt("Start")
        visible: number === 1
    }
}
