// The effect layer of the Susun table, over the cards: for each of the four places its gun, its
// bullet hole and the explosion of a busted hand, the banners and scores that the comparison show
// writes over its hand; and the all-shot in the middle. The show places the row and special
// banners over the hands; the guns turn towards their targets.
import QtQuick
import Kit
import "../GameBase"

FullView {
    id: effects

    // The middle of each place's hand, the player's own first, then left, top and right.
    readonly property var handAt: [Qt.point(640, 550), Qt.point(330, 370), Qt.point(640, 180),
        Qt.point(950, 370)]
    readonly property var gunAt: [Qt.point(800, 640), Qt.point(470, 300), Qt.point(800, 110),
        Qt.point(810, 300)]
    readonly property var totalAt: [Qt.point(880, 640), Qt.point(330, 500), Qt.point(840, 180),
        Qt.point(950, 500)]

    component Gun: Item {
        id: gun
        width: 96
        height: 96
        visible: false

        Sprite {
            anchors.fill: parent
            atlas: "susunshow"
            sprite: "susun_gun"
        }
        SequentialAnimation {
            objectName: "Gun_Animation1"

            NumberAnimation { target: gun; property: "scale"; from: 0.4; to: 1.1; duration: 200 }
            NumberAnimation { target: gun; property: "scale"; to: 0.9; duration: 80 }
            NumberAnimation { target: gun; property: "scale"; to: 1; duration: 120 }
            PauseAnimation { duration: 1100 }
        }
    }
    component Hole: Item {
        id: hole
        width: 72
        height: 72
        visible: false

        Sprite {
            anchors.fill: parent
            atlas: "susunshow"
            sprite: "susun_gunhole"
        }
        SequentialAnimation {
            objectName: "Gunhole_Animation"

            PauseAnimation { duration: 250 }
            NumberAnimation { target: hole; property: "opacity"; from: 0; to: 1; duration: 60 }
            PauseAnimation { duration: 1200 }
            NumberAnimation { target: hole; property: "opacity"; to: 0; duration: 300 }
        }
    }
    component Bust: Item {
        id: bust
        width: 200
        height: 80
        visible: false

        Sprite {
            objectName: "txt"
            anchors.fill: parent
            atlas: "susunshow"
        }
        SequentialAnimation {
            objectName: "explode"

            NumberAnimation { target: bust; property: "scale"; from: 1.6; to: 1; duration: 200 }
        }
    }
    // A banner stands over its hand's cards on purpose.
    component Banner: Item {
        property alias sprite: plate.sprite
        property alias label: text
        readonly property bool mayOverlap: true

        width: 150
        height: 40
        visible: false

        Sprite {
            id: plate
            anchors.fill: parent
            atlas: "susunshow"
        }
        Label {
            id: text
            objectName: "Label"
            anchors.centerIn: parent
            width: parent.width - 16
            height: parent.height
            size: 20
            bold: true
            color: "#f4f1ea"
            style: Text.Outline
            styleColor: "#80000000"
        }
    }
    component Score: Label {
        id: score
        width: 180
        height: 30
        visible: false
        size: 22
        bold: true
        style: Text.Outline
        styleColor: "#a0000000"
    }
    component Place: FullView {
        property point totalAt

        Banner {
            id: win
            objectName: "WinBanner"
            sprite: "row_banner_win"

            SequentialAnimation {
                objectName: "card_animation"

                NumberAnimation { target: win; property: "scale"; from: 0.5; to: 1.15; duration: 200 }
                NumberAnimation { target: win; property: "scale"; to: 1; duration: 120 }
            }
        }
        Banner {
            objectName: "PlainBanner"
            sprite: "row_banner_plain"
        }
        Banner {
            id: special
            objectName: "SpecialBanner"
            width: 190
            height: 48
            sprite: "special_card_banner"
            label.color: "#3a2405"
            label.style: Text.Normal

            SequentialAnimation {
                objectName: "special_card_animation"

                NumberAnimation { target: special; property: "scale"; from: 0.4; to: 1.1; duration: 250 }
                NumberAnimation { target: special; property: "scale"; to: 1; duration: 120 }
            }
        }
        Score {
            id: total
            objectName: "Total"
            x: parent.totalAt.x - width / 2
            y: parent.totalAt.y - height / 2

            SequentialAnimation {
                objectName: "tween"

                NumberAnimation { target: total; property: "scale"; from: 1.4; to: 1; duration: 200 }
            }
        }
    }

    Item {
        objectName: "GunsEffect"
        anchors.fill: parent

        Repeater {
            model: 4
            Gun {
                objectName: "Gun_" + index
                x: effects.gunAt[index].x - width / 2
                y: effects.gunAt[index].y - height / 2
            }
        }
    }
    Item {
        objectName: "GunsHoleEffect"
        anchors.fill: parent

        Repeater {
            model: 4
            Hole {
                objectName: "GunsHoleEffect_" + index
                x: effects.handAt[index].x - width / 2
                y: effects.handAt[index].y - height / 2
            }
        }
    }
    Item {
        objectName: "CardExplodeEffect"
        anchors.fill: parent

        Repeater {
            model: 4
            CardBurst {
                objectName: "CardExplodeEffect_" + index
                atlas: "susunshow"
                sprite: "susun_burst"
                x: effects.handAt[index].x - width / 2
                y: effects.handAt[index].y - height / 2
            }
        }
    }
    Item {
        objectName: "ExplodeEffect"
        anchors.fill: parent

        Repeater {
            model: 4
            Bust {
                objectName: "ExplodeEffect_" + index
                x: effects.handAt[index].x - width / 2
                y: effects.handAt[index].y - height / 2
            }
        }
    }

    Place {
        objectName: "SeatBanner_0"
        totalAt: effects.totalAt[0]

        Repeater {
            model: 3
            Score {
                objectName: "Row_" + (index + 1)
                x: effects.totalAt[0].x - width / 2
                y: effects.totalAt[0].y - 120 + index * 34
            }
        }
    }
    Place { objectName: "SeatBanner_1"; totalAt: effects.totalAt[1] }
    Place { objectName: "SeatBanner_2"; totalAt: effects.totalAt[2] }
    Place { objectName: "SeatBanner_3"; totalAt: effects.totalAt[3] }

    Item {
        id: baseball
        objectName: "BaseballEffect"
        x: 640 - width / 2
        y: 360 - height / 2
        width: 260
        height: 260
        visible: false

        Sprite {
            id: ball
            anchors.fill: parent
            atlas: "susunshow"
            sprite: "susun_allshot"
        }
        SequentialAnimation {
            objectName: "Baseball_Animation"

            ParallelAnimation {
                NumberAnimation { target: ball; property: "scale"; from: 0.2; to: 1.2; duration: 400 }
                RotationAnimation { target: ball; from: -40; to: 360; duration: 900 }
            }
            NumberAnimation { target: ball; property: "scale"; to: 1; duration: 200 }
            PauseAnimation { duration: 1800 }
            NumberAnimation { target: baseball; property: "opacity"; from: 1; to: 0; duration: 400 }
            PropertyAction { target: baseball; property: "opacity"; value: 1 }
        }
    }
}
