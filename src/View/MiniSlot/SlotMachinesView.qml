// The fruit slot's panel, which slides out from the left edge over a table: three reels of three
// symbols with the eight pay lines across them, the lever, the win of the last spin, the bet and
// the number of lines, the automatic spins and the spin button.
import QtQuick
import Kit

Item {
    id: panel

    // Where the reels' cells stand: 90 by 73 each, 10 apart.
    readonly property real reelsX: 30
    readonly property real reelsY: 86
    readonly property real cellWidth: 90
    function cellX(reel) { return reelsX + (reel - 1) * (cellWidth + 10) }
    function cellY(row) { return reelsY + (row - 1) * 73 }

    component PayLine: PolyLine {
        property int fromRow
        property int fromReel
        property int toRow
        property int toReel

        readonly property real x1: panel.cellX(fromReel) + panel.cellWidth / 2
        readonly property real y1: panel.cellY(fromRow) + 36
        readonly property real x2: panel.cellX(toReel) + panel.cellWidth / 2
        readonly property real y2: panel.cellY(toRow) + 36
        readonly property real angle: Math.atan2(y2 - y1, x2 - x1)
        readonly property real overhang: 34

        // The points count from the panel's centre, y up.
        points: [[x1 - overhang * Math.cos(angle) - width / 2, height / 2 - y1 + overhang * Math.sin(angle)],
                 [x2 + overhang * Math.cos(angle) - width / 2, height / 2 - y2 - overhang * Math.sin(angle)]]
        width: panel.width
        height: panel.height
        color: Theme.go
        visible: false
    }
    component Cell: Item {
        property int row
        property int reel

        objectName: "Cell_" + row + reel
        x: panel.cellX(reel)
        y: panel.cellY(row)
        width: panel.cellWidth
        height: 73

        Sprite {
            objectName: "PatternEffect"
            anchors.fill: parent
            atlas: "minislot"
            visible: false
        }
    }
    component Reel: RecycledList {
        property int reel

        objectName: "ScrollView_" + reel
        x: panel.cellX(reel)
        y: panel.reelsY
        width: panel.cellWidth
        height: 219
        spacing: 0
        interactive: false
        showsMark: false
        rowName: "Pattern_"
        row: Item {
            height: 73

            Sprite {
                objectName: "Pattern"
                anchors.centerIn: parent
                width: 64
                height: 64
                atlas: "minislot"
            }
        }
    }
    component StepButton: Sprite {
        width: 48
        height: 48
        atlas: "minislot"
    }

    width: 430
    height: 496

    Blocker {
        radius: 26
        color: Theme.panel
        border.color: Theme.gold
        border.width: 2
    }
    IconButton {
        objectName: "BtnHelp"
        x: 16
        y: 10
        icon: "help_outline"
    }
    IconButton {
        objectName: "BtnClose"
        x: 354
        y: 10
        icon: "close"
    }

    Rectangle {
        x: panel.reelsX - 10
        y: panel.reelsY - 10
        width: 310
        height: 239
        radius: 14
        color: "#fffaf0"
        border.color: Theme.trim
        border.width: 3
    }
    Repeater {
        model: 2
        Rectangle {
            x: panel.cellX(index + 2) - 6
            y: panel.reelsY
            width: 2
            height: 219
            color: "#e6dcc4"
        }
    }
    Reel { reel: 1 }
    Reel { reel: 2 }
    Reel { reel: 3 }
    Repeater {
        model: 9
        Cell {
            row: Math.floor(index / 3) + 1
            reel: index % 3 + 1
        }
    }
    PayLine { objectName: "Line_1"; fromRow: 2; fromReel: 1; toRow: 2; toReel: 3 }
    PayLine { objectName: "Line_2"; fromRow: 1; fromReel: 1; toRow: 1; toReel: 3 }
    PayLine { objectName: "Line_3"; fromRow: 3; fromReel: 1; toRow: 3; toReel: 3 }
    PayLine { objectName: "Line_4"; fromRow: 1; fromReel: 1; toRow: 3; toReel: 3 }
    PayLine { objectName: "Line_5"; fromRow: 1; fromReel: 3; toRow: 3; toReel: 1 }
    PayLine { objectName: "Line_6"; fromRow: 1; fromReel: 1; toRow: 3; toReel: 1 }
    PayLine { objectName: "Line_7"; fromRow: 1; fromReel: 2; toRow: 3; toReel: 2 }
    PayLine { objectName: "Line_8"; fromRow: 1; fromReel: 3; toRow: 3; toReel: 3 }
    Particles {
        objectName: "FruitPlateEffect"
        x: panel.reelsX
        y: panel.reelsY
        width: 290
        height: 219
        kind: "sparkles"
        visible: false
    }

    Sprite {
        id: lever
        objectName: "StartBar"
        x: 346
        y: panel.reelsY
        width: 64
        height: 219
        atlas: "minislot"
        sprite: "lever"
        transformOrigin: Item.Bottom

        data: SequentialAnimation {
            objectName: "frame"

            NumberAnimation { target: lever; property: "scale"; to: 0.7; duration: 150 }
            NumberAnimation { target: lever; property: "scale"; to: 1; duration: 250; easing.type: Easing.OutBack }
        }
    }

    // The win of the last spin, in the head between the help and the close buttons, which keeps
    // the panel short enough to leave the seats below it clear.
    Panel {
        x: 84
        y: 10
        width: 262
        height: 60
        sunken: true

        Rectangle {
            objectName: "EffectBack"
            anchors.fill: parent
            radius: 18
            color: "#55f5b82e"
            border.color: Theme.gold
            border.width: 2
            visible: false
        }
        Label {
            objectName: "LabelSum"
            anchors.fill: parent
            size: 34
            bold: true
            color: Theme.amount
            caption: "0"
        }
        Particles {
            objectName: "SumEffect"
            anchors.centerIn: parent
            width: 390
            height: 160
            kind: "coins"
            visible: false
        }
    }

    StepButton {
        objectName: "BtnBetSub"
        x: 20
        y: 326
        sprite: "btn_sub_on"
    }
    Label {
        objectName: "LabelBet"
        x: 76
        y: 326
        width: 278
        height: 48
        size: 26
        bold: true
        color: Theme.amount
    }
    StepButton {
        objectName: "BtnBetAdd"
        x: 362
        y: 326
        sprite: "btn_add_on"
    }
    StepButton {
        objectName: "BtnLineSub"
        x: 20
        y: 378
        sprite: "btn_sub_on"
    }
    Label {
        objectName: "LabelLine"
        x: 76
        y: 378
        width: 278
        height: 48
        size: 26
        bold: true
    }
    StepButton {
        objectName: "BtnLineAdd"
        x: 362
        y: 378
        sprite: "btn_add_on"
    }

    Sprite {
        objectName: "BtnAuto"
        x: 20
        y: 432
        width: 150
        height: 52
        atlas: "minislot"
        sprite: "auto_off"
    }
    Sprite {
        objectName: "BtnSwitch"
        x: 184
        y: 432
        width: 226
        height: 52
        atlas: "minislot"
        sprite: "btn_spin"
    }
}
