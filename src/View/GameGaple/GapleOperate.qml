// The player's own actions at the Gaple table: the pass button over the hand, the hosted-play bar,
// and the card counter's button and panel.
import QtQuick
import Kit

FullView {
    objectName: "OperateControl"

    // The pass button lies over the own hand; its plate is as wide as the hand.
    Item {
        objectName: "BtnPass"
        x: 640 - width / 2
        y: 540
        width: back.width
        height: 64
        visible: false

        Button {
            id: back
            objectName: "Back"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 338
            height: 64
            look: "stop"
            caption: _txt("Pass")
        }
    }
    Panel {
        objectName: "Hosting"
        x: 390
        y: 532
        width: 500
        height: 80
        visible: false
        color: Theme.panel
        border.color: Theme.trim

        Blocker {}
        Label {
            x: 20
            width: parent.width - 250
            height: parent.height
            size: 22
            alignLeft: true
            caption: _txt("Auto-play is on")
        }
        Button {
            objectName: "BtnHostingCancel"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 220
            caption: _txt("I'm back")
        }
    }
    Tappable {
        objectName: "BtnNoteCard"
        x: 1164
        y: 470
        width: 100
        height: 84
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            size: 40
            name: "style"
            color: Theme.amount
        }
        Label {
            y: 50
            width: parent.width
            height: 28
            size: 17
            caption: _txt("Card counter")
        }
        Rectangle {
            x: parent.width - 26
            y: -8
            width: Math.max(34, stock.implicitWidth + 12)
            height: 30
            radius: 15
            color: Theme.stop
            border.color: "white"
            border.width: 2

            Label {
                id: stock
                objectName: "count"
                anchors.fill: parent
                size: 17
                bold: true
                caption: "0"
            }
        }
    }
    // Slides up from below the stage when a counter is in use. One cell a pip value: the tiles
    // with that pip which the player has not seen yet.
    Panel {
        objectName: "noteCardView"
        x: 660 - width / 2
        y: 760 - height / 2
        width: cells.implicitWidth + 24
        height: 70
        color: Theme.panel
        border.color: Theme.trim

        Row {
            id: cells
            anchors.centerIn: parent
            spacing: 6

            Repeater {
                model: 8

                Rectangle {
                    required property int index

                    width: 66
                    height: 56
                    radius: 10
                    color: "#fffaf0"
                    // Pips run from 0 to 6; the last cell shows only what the server counts there.
                    visible: index < 7 || cell.caption !== "0"

                    Label {
                        y: 2
                        width: parent.width
                        height: 24
                        size: 16
                        color: "#5b4a2e"
                        caption: String(parent.index)
                    }
                    Label {
                        id: cell
                        objectName: "point_" + (parent.index + 1)
                        y: 24
                        width: parent.width
                        height: 30
                        size: 22
                        bold: true
                        color: "#b19e77"
                        caption: "0"
                    }
                }
            }
        }
    }
}
