// The reels: five columns of three symbols in a gold frame, the cells that stick over them during
// free spins with the dark mask behind them, the hot roll's glow over a column, the coin that flies
// to the last win, and the last win's label under the reels.
import QtQuick
import Kit

FullView {
    id: area

    // The reels' cell centres are 159 apart across and 136 down, as the pay lines count them.
    readonly property real columnSpacing: 159
    readonly property real rowSpacing: 136
    readonly property real reelsX: 640 - 2.5 * columnSpacing
    readonly property real reelsY: 172
    readonly property color reelBack: "#131a3f"

    // A gold coin's value, on a tag across the coin's foot as the jackpot coins wear theirs, so
    // that a long value reads on its own plate rather than spilling over the coin's edge.
    component CoinValue: Badge {
        objectName: "LbGold"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 88
        size: 18
        color: "#e63a2405"
        border.color: Theme.gold
        border.width: 2
        textColor: Theme.amount
    }
    component SymbolCell: Item {
        id: symbol

        objectName: "Symbol"

        Sprite {
            objectName: "Pattern"
            anchors.centerIn: parent
            width: 128
            height: 128
            atlas: "slotreels"
        }
        Sprite {
            objectName: "Jackpot"
            anchors.centerIn: parent
            width: 128
            height: 128
            atlas: "slotreels"
            visible: false
        }
        CoinValue { visible: false }
        Label {
            objectName: "LbBlurryGold"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 86
            width: 112  // Within the blurred coin: its values run to nine figures.
            height: 32
            size: 24
            bold: true
            color: Theme.amount
            opacity: 0.55
            visible: false
        }
        SequentialAnimation {
            objectName: "tween"
            loops: 2
            NumberAnimation { target: symbol; property: "scale"; to: 1.14; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { target: symbol; property: "scale"; to: 1; duration: 220; easing.type: Easing.InQuad }
        }
    }
    component StickyCell: Item {
        id: sticky

        required property int index
        readonly property int column: Math.floor(index / 3)
        readonly property int row: index % 3

        objectName: "Sticky_" + (index + 1)
        x: area.reelsX + column * area.columnSpacing + (area.columnSpacing - width) / 2
        y: area.reelsY + row * area.rowSpacing
        width: 150
        height: area.rowSpacing
        visible: false

        Sprite {
            id: glow
            objectName: "EffRotation"
            anchors.centerIn: parent
            width: 170
            height: 170
            atlas: "slotreels"
            sprite: "sticky_glow"
            visible: false

            RotationAnimation on rotation {
                running: glow.visible && sticky.visible
                from: 0
                to: 360
                duration: 6000
                loops: Animation.Infinite
            }
        }
        Sprite {
            id: coin
            anchors.centerIn: parent
            width: 128
            height: 128
            atlas: "slotreels"
            sprite: "pattern_11"
        }
        Sprite {
            objectName: "Jackpot"
            anchors.centerIn: parent
            width: 128
            height: 128
            atlas: "slotreels"
            visible: false
        }
        CoinValue {}
        SequentialAnimation {
            objectName: "frame"
            NumberAnimation { target: coin; property: "rotation"; from: 0; to: 360; duration: 300 }
        }
    }

    Sprite {
        x: area.reelsX - 18
        y: area.reelsY - 16
        width: 5 * area.columnSpacing + 36
        height: 3 * area.rowSpacing + 32
        atlas: "slotreels"
        sprite: "reel_frame"
    }
    Item {
        objectName: "MaskPanel"
        x: area.reelsX
        y: area.reelsY
        width: 5 * area.columnSpacing
        height: 3 * area.rowSpacing

        Repeater {
            model: 5

            ReelColumn {
                required property int index

                objectName: "Column_" + (index + 1)
                x: index * area.columnSpacing + 4
                width: area.columnSpacing - 8
                pitch: area.rowSpacing
                coverColor: area.reelBack
                cell: Component { SymbolCell {} }

                Rectangle {
                    anchors.fill: parent
                    z: -1
                    color: area.reelBack
                }
            }
        }
        Rectangle {
            objectName: "Mask"
            anchors.fill: parent
            color: "#000000"
            opacity: 0.55
            visible: false
        }
    }
    Item {
        objectName: "FixedGoldPanel"
        anchors.fill: parent

        Repeater {
            model: 15

            StickyCell {}
        }
        Sprite {
            objectName: "EffQuickPlay"
            x: area.reelsX + 3 * area.columnSpacing
            y: area.reelsY - 8
            width: area.columnSpacing
            height: 3 * area.rowSpacing + 16
            atlas: "slotreels"
            sprite: "hot_roll"
            visible: false
        }
        Sprite {
            objectName: "EffFlyGold"
            width: 72
            height: 72
            atlas: "slotreels"
            sprite: "fly_gold"
            visible: false
        }
    }
    // Between the bet row and the spin button.
    Sprite {
        x: 836
        y: 614
        width: 166
        height: 80
        atlas: "slotreels"
        sprite: "last_win_plate"

        Label {
            x: 10
            y: 6
            width: parent.width - 20
            height: 26
            size: 18
            color: Theme.muted
            caption: _txt("LAST WIN")
        }
        Label {
            objectName: "LbLastWin"
            x: 10
            y: 32
            width: parent.width - 20
            height: 40
            size: 28
            bold: true
            color: Theme.amount
            caption: "0"
        }
    }
}
