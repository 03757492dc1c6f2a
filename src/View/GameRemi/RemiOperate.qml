// The player's own controls at the Remi table: the draw prompt and the discard, pass and win buttons
// between the piles and the hand, the sort and card tool buttons down the left edge, the discard
// record of the card tool, and the hosted-play bar over the same row. The control places what a
// turn allows.
import QtQuick
import Kit
import "../GameBase/TurnTable"

FullView {
    objectName: "OperateLayer"

    Rectangle {
        objectName: "Prompt"
        x: 640 - width / 2
        y: 450 - height / 2
        width: prompt.implicitWidth + 48
        height: 48
        radius: 24
        visible: false
        color: "#b0101626"
        border.color: Theme.trim

        Label {
            id: prompt
            anchors.fill: parent
            size: 21
            color: Theme.gold
            caption: _txt("Tap a pile to draw a card")
        }
    }
    Button {
        objectName: "BtnCard"
        x: 640 - width / 2
        y: 445 - height / 2
        width: 190
        visible: false
        look: "go"
        caption: _txt("Discard")
    }
    Button {
        objectName: "BtnPass"
        x: 530 - width / 2
        y: 445 - height / 2
        width: 190
        visible: false
        look: "stop"
        caption: _txt("Pass")
    }
    Button {
        objectName: "BtnWin"
        x: 750 - width / 2
        y: 445 - height / 2
        width: 190
        visible: false
        caption: _txt("Declare win")
    }

    // Shown while the player plays a hand.
    Column {
        objectName: "BtnsMyOperate"
        x: 20
        y: 420
        spacing: 10
        visible: false

        component SortButton: Tappable {
            property alias caption: caption.caption
            property alias glyph: glyph.text

            width: 84
            height: 64

            Rectangle {
                anchors.fill: parent
                radius: 16
                color: Theme.panel
                border.color: Theme.trim
                border.width: 2
            }
            Text {
                id: glyph
                anchors.horizontalCenter: parent.horizontalCenter
                y: 2
                font.pixelSize: 26
                font.bold: true
                color: Theme.gold
            }
            Label {
                id: caption
                y: 36
                width: parent.width
                height: 26
                size: 15
                mayElide: true
            }
        }

        SortButton {
            objectName: "BtnStraight"
            glyph: "3·4·5"
            caption: _txt("By run")
        }
        SortButton {
            objectName: "BtnSamevalue"
            glyph: "7·7·7"
            caption: _txt("By rank")
        }
        Tappable {
            objectName: "BtnCardtool"
            width: 84
            height: 64

            Rectangle {
                anchors.fill: parent
                radius: 16
                color: Theme.panel
                border.color: Theme.trim
                border.width: 2
            }
            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                width: 32
                height: 32
                atlas: "store"
                sprite: "prop_remi"
            }
            Label {
                y: 36
                width: parent.width
                height: 26
                size: 15
                mayElide: true
                caption: _txt("Card tool")
            }
            Rectangle {
                x: parent.width - 24
                y: -8
                width: Math.max(32, count.implicitWidth + 12)
                height: 28
                radius: 14
                color: Theme.stop
                border.color: "white"
                border.width: 2

                Label {
                    id: count
                    objectName: "CardtoolNum"
                    anchors.fill: parent
                    size: 16
                    bold: true
                    caption: "0"
                }
            }
            // Rises once a hand, at the first opening of the record.
            Label {
                objectName: "followText"
                x: (parent.width - width) / 2
                y: (parent.height - height) / 2
                width: 60
                height: 30
                size: 24
                bold: true
                color: Theme.stop
                visible: false
            }
        }
    }

    // The discard record, in the top right corner clear of the piles and the hands: for each suit the
    // ranks from the ace down on a card-white sheet, those out of reach (discarded, covered in the
    // discard pile, or in the own hand) faded. The icon on its corner folds the sheet away.
    Item {
        objectName: "CardtoolView"
        x: 760
        y: 84
        width: 400
        height: 136
        visible: false

        Panel {
            objectName: "Cardtool"
            width: parent.width
            height: parent.height
            color: "#f4efe2"
            border.color: Theme.trim

            Column {
                x: 12
                y: 8
                spacing: 2

                Repeater {
                    model: [{ glyph: "♠", red: false }, { glyph: "♥", red: true },
                            { glyph: "♣", red: false }, { glyph: "♦", red: true }]

                    Row {
                        required property var modelData
                        required property int index

                        spacing: 10

                        Text {
                            width: 24
                            height: 30
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 24
                            color: parent.modelData.red ? "#d0342c" : "#292823"
                            text: parent.modelData.glyph
                        }
                        Label {
                            objectName: "ValueLabel_" + (parent.index + 1)
                            width: 350
                            height: 30
                            size: 17
                            bold: true
                            alignLeft: true
                        }
                    }
                }
            }
        }
        Tappable {
            objectName: "CardtoolIcon"
            x: -24
            y: -12
            width: 44
            height: 44

            Rectangle {
                anchors.fill: parent
                radius: 22
                color: Theme.panel
                border.color: Theme.trim
                border.width: 2
            }
            Sprite {
                anchors.centerIn: parent
                width: 30
                height: 30
                atlas: "store"
                sprite: "prop_remi"
            }
        }
    }

    HostingBar { y: 478 - height / 2 }
}
