// The player's own actions at the Gaple table: the pass button over the hand, the hosted-play bar,
// and the card counter's button and panel.
import QtQuick
import Kit
import "../GameBase/TurnTable"

FullView {
    objectName: "OperateControl"

    // The pass button lies along the top of the own hand; its plate is as wide as the hand.
    Item {
        objectName: "BtnPass"
        x: 640 - width / 2
        y: 496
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
    HostingBar { y: 478 }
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
        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 44
            height: 44
            atlas: "store"
            sprite: "prop_gaple"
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
    // Slides up from below the stage, beside the hand, when a counter is in use. One cell a pip
    // value: the tiles with that pip which the player has not seen yet.
    Panel {
        objectName: "noteCardView"
        x: 283 - width / 2
        y: 780 - height / 2
        width: cells.implicitWidth + 16
        height: cells.implicitHeight + 16
        color: Theme.panel
        border.color: Theme.trim

        Grid {
            id: cells
            anchors.centerIn: parent
            columns: 4
            spacing: 6

            Repeater {
                model: 8

                Rectangle {
                    required property int index

                    width: 52
                    height: 48
                    radius: 8
                    color: "#fffaf0"
                    // Pips run from 0 to 6; the last cell shows only what the server counts there.
                    opacity: index < 7 || cell.caption !== "0" ? 1 : 0

                    Label {
                        y: 1
                        width: parent.width
                        height: 18
                        size: 14
                        color: "#5b4a2e"
                        caption: String(parent.index)
                    }
                    Label {
                        id: cell
                        objectName: "point_" + (parent.index + 1)
                        y: 18
                        width: parent.width
                        height: 28
                        size: 21
                        bold: true
                        color: "#b19e77"
                        caption: "0"
                    }
                }
            }
        }
    }
}
