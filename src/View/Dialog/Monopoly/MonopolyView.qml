// The dice board: the ring of twenty cells with the die in its middle, the stages that the points
// climb, and the rank, the player's record and the rules in three tabs.
import QtQuick
import Kit

Popup {
    windowWidth: 1240
    windowHeight: 700

    Blocker {
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2
    }

    Item {
        objectName: "Board"
        x: 16
        y: 62
        width: 624
        height: 576

        Repeater {
            model: 20

            MonopolyCell {
                required property int index
                // Clockwise from the top left: along the top, down the right, back along the
                // bottom and up the left.
                readonly property int column: index < 6 ? index : index < 10 ? 5 : index < 16 ? 15 - index : 0
                readonly property int line: index < 6 ? 0 : index < 10 ? index - 5 : index < 16 ? 5 : 20 - index

                objectName: "Map_" + (index + 1)
                number: index + 1
                x: column * 104
                y: line * 96
                hasPiece: piece.x + piece.width / 2 > x && piece.x + piece.width / 2 < x + width
                          && piece.y + piece.height / 2 > y && piece.y + piece.height / 2 < y + height
            }
        }
        Rectangle {
            objectName: "MovingSprite"
            width: 104
            height: 96
            radius: 14
            color: "#55ffd966"
            border.color: Theme.amount
            border.width: 4
            visible: false
        }
        Rectangle {
            objectName: "BorderSprite"
            width: 104
            height: 96
            radius: 14
            color: "transparent"
            border.color: "#ffffff"
            border.width: 4
            visible: false
        }
        MonopolyPiece {
            id: piece

            objectName: "Piece"
            x: 17
            y: 2
        }
        Label {
            objectName: "BackActivityTime"
            x: 116
            y: 104
            width: 392
            height: 34
            size: 19
            color: Theme.muted
        }
        Spinner {
            objectName: "Loading"
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
        }
    }

    SpriteAnimation {
        objectName: "DicePlay"
        x: 278
        y: 222
        width: 100
        height: 100
        atlas: "monopoly"
        sprite: "end_1"
        frames: ["end_3", "end_5", "end_2", "end_6", "end_1", "end_4", "end_2", "end_5"]
        seconds: 0.8
        visible: false
    }
    Particles {
        objectName: "EffectStart"
        x: 218
        y: 162
        width: 220
        height: 220
        color: "#ffffff"
    }
    Particles {
        objectName: "EffectEnd"
        x: 218
        y: 162
        width: 220
        height: 220
    }
    Sprite {
        objectName: "BtnGo"
        x: 218
        y: 356
        width: 220
        height: 76
        atlas: "monopoly"
        sprite: "btn_go_grey"

        Label {
            anchors.fill: parent
            size: 30
            bold: true
            caption: _txt("Roll")
        }
    }
    Label {
        objectName: "CountWin"
        x: 132
        y: 446
        width: 392
        height: 40
        size: 24
        bold: true
    }

    Label {
        objectName: "LbTitle"
        x: 660
        y: 14
        width: 480
        height: 52
        size: 32
        bold: true
        color: Theme.amount
        caption: _txt("Dice board")
    }
    IconButton {
        objectName: "BtnClose"
        x: parent.width - width - 16
        y: 10
        icon: "close"
    }

    Panel {
        x: 660
        y: 76
        width: 564
        height: 256

        Row {
            x: 16
            y: 8
            height: 34
            spacing: 10

            Label {
                height: 34
                size: 22
                color: Theme.muted
                caption: _txt("Points")
            }
            Label {
                objectName: "NumIntegral"
                height: 34
                size: 24
                bold: true
                color: Theme.amount
            }
        }
        MonopolyStages {
            objectName: "Stages"
            anchors.fill: parent
        }
    }

    Row {
        objectName: "Tabs"
        x: 660
        y: 344
        spacing: 12

        MonopolyTab { objectName: "Tab_1"; caption: _txt("Ranking") }
        MonopolyTab { objectName: "Tab_2"; caption: _txt("My rewards") }
        MonopolyTab { objectName: "Tab_3"; caption: _txt("Rules") }
    }
    Panel {
        x: 660
        y: 412
        width: 564
        height: 272
        sunken: true

        RecycledList {
            objectName: "RankList"
            anchors.fill: parent
            anchors.margins: 10
            spacing: 6
            rowName: "Rank_"
            row: MonopolyRankRow {}
            visible: false
        }
        RecycledList {
            objectName: "RecordList"
            anchors.fill: parent
            anchors.margins: 10
            spacing: 6
            rowName: "Record_"
            row: MonopolyRecordRow {}
            visible: false
        }
        ScrollArea {
            objectName: "HelpPage"
            anchors.fill: parent
            anchors.margins: 16
            visible: false

            Label {
                objectName: "HelpText"
                width: 532
                size: 19
                wrap: true
                alignLeft: true
            }
        }
        Spinner {
            objectName: "LoadingList"
            anchors.centerIn: parent
            visible: false
        }
        Label {
            objectName: "NoData"
            anchors.centerIn: parent
            size: 24
            color: Theme.muted
            caption: _txt("No records yet")
            visible: false
        }
    }

    Blocker {
        objectName: "TouchMask"
        visible: false
    }
}
