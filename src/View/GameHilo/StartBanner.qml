// The banner that sweeps across the table as a round starts: two halves slide in behind the words,
// and a light runs along them.
import QtQuick
import Kit

Item {
    id: banner

    objectName: "GameTips"
    // The round's start, shown for a moment across the areas before the bets open.
    property bool mayOverlap: true
    x: 0
    y: 300
    width: 1280
    height: 110

    Rectangle {
        id: top

        objectName: "TopLight"
        x: 240
        y: 0
        width: 800
        height: 3
        color: Theme.trim
        opacity: 0

        NumberAnimation { objectName: "tween"; target: top; property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    Rectangle {
        id: bottom

        objectName: "BottomLight"
        x: 240
        y: 107
        width: 800
        height: 3
        color: Theme.trim
        opacity: 0

        NumberAnimation { objectName: "tween"; target: bottom; property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    // Under the words, so that nothing of the table shows through them.
    Rectangle {
        id: band

        x: 240
        y: 6
        width: 800
        height: 98
        color: "#6a1424"
    }
    Rectangle {
        id: left

        objectName: "TipsBackLeft"
        x: 240
        y: 6
        width: 400
        height: 98
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: "#d0501020" }
        }

        NumberAnimation { objectName: "tween"; target: left; property: "x"; from: -160; to: 240; duration: 250; easing.type: Easing.OutCubic }
    }
    Rectangle {
        id: right

        objectName: "TipsBackRight"
        x: 640
        y: 6
        width: 400
        height: 98
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#d0501020" }
            GradientStop { position: 1; color: "#00000000" }
        }

        NumberAnimation { objectName: "tween"; target: right; property: "x"; from: 1040; to: 640; duration: 250; easing.type: Easing.OutCubic }
    }
    Label {
        id: words

        objectName: "TipsLabel"
        x: 340
        y: 10
        width: 600
        height: 90
        size: 48
        bold: true
        color: Theme.amount
        style: Text.Outline
        styleColor: "#a0400000"
        caption: _txt("新一局开始")

        SequentialAnimation {
            objectName: "tween"

            NumberAnimation { target: words; property: "scale"; from: 1.6; to: 1; duration: 200; easing.type: Easing.OutBack }
        }
        Sprite {
            id: leftLight

            objectName: "LeftLight"
            x: 0
            y: 20
            width: 50
            height: 50
            visible: false
            atlas: "dicetable"
            sprite: "dice_spark"

            NumberAnimation { objectName: "tween"; target: leftLight; property: "scale"; from: 0.4; to: 1.2; duration: 180 }
        }
        Sprite {
            id: moveLight

            objectName: "MoveLight"
            x: 40
            y: 20
            width: 50
            height: 50
            visible: false
            atlas: "dicetable"
            sprite: "dice_spark"

            NumberAnimation { objectName: "tween"; target: moveLight; property: "x"; from: 40; to: 510; duration: 500 }
        }
        Sprite {
            id: rightLight

            objectName: "RightLight"
            x: 550
            y: 20
            width: 50
            height: 50
            visible: false
            atlas: "dicetable"
            sprite: "dice_spark"

            NumberAnimation { objectName: "tween"; target: rightLight; property: "scale"; from: 1.2; to: 0.4; duration: 300 }
        }
    }
}
