// A player of the wealth rank from the fourth place on. `mine` marks the player's own row.
import QtQuick
import Kit

Panel {
    property bool mine: false

    height: 84
    color: mine ? "#3b4a93" : Theme.row
    border.color: mine ? Theme.trim : "transparent"
    border.width: 2

    Label {
        objectName: "Rank"
        x: 6
        width: 66
        height: parent.height
        size: 26
        bold: true
        color: Theme.muted
    }
    Item {
        x: 76
        y: 8
        width: 68
        height: 68

        Photo {
            objectName: "Photo"
            anchors.centerIn: parent
            size: 62
        }
    }
    Sprite {
        objectName: "Sex"
        x: 156
        y: 12
        width: 26
        height: 26
        atlas: "roombox"
    }
    Label {
        objectName: "Name"
        x: 190
        y: 4
        width: 250
        height: 40
        bold: true
        alignLeft: true
        mayElide: true
    }
    Row {
        x: 156
        y: 46
        spacing: 8

        Coin { size: 26 }
        Label {
            objectName: "Money"
            height: 26
            size: 21
            bold: true
            color: Theme.amount
        }
    }
    Rectangle {
        x: parent.width - width - 14
        y: (parent.height - height) / 2
        width: 230
        height: 44
        radius: 22
        color: Theme.cream

        Rectangle {
            objectName: "IconOnline"
            x: 16
            y: (parent.height - height) / 2
            width: 14
            height: 14
            radius: 7
            color: Theme.go
        }
        Label {
            objectName: "Place"
            x: 36
            width: parent.width - 46
            height: parent.height
            size: 20
            bold: true
            mayElide: true
        }
    }
}
