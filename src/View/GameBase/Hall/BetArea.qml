// One bet area of a hall: a tap bets the selected chip here, and the border lights when the area
// has beaten the banker.
import QtQuick
import Kit

Tappable {
    property alias caption: title.caption
    // Where the area's chips lie, from its top left.
    property point chipsAt: Qt.point(width / 2, height / 2)

    width: 260
    height: 190

    Rectangle {
        anchors.fill: parent
        radius: 30
        color: "#3014a36a"
        border.color: "#80ffffff"
        border.width: 2
    }
    Label {
        id: title
        x: 16
        y: 8
        width: parent.width - 32
        height: 30
        size: 20
        bold: true
        color: Theme.muted
    }
    Item {
        objectName: "ChipsAt"
        x: chipsAt.x
        y: chipsAt.y
    }
    Rectangle {
        objectName: "Sprite"
        anchors.fill: parent
        anchors.margins: -6
        radius: 36
        color: "transparent"
        border.color: Theme.amount
        border.width: 6
        opacity: 0
    }
}
