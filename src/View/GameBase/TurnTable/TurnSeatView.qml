// A seat of a turn table: the face with the balance under the name, the gain or loss that rises
// over it, and the winner's rays and sparkles. Two marks tell the room where the banker mark and the
// turn alarm stand beside the seat: `bankerAt` and `alarmAt`, from the photo's centre. Where the
// game keeps a running score, it shows at `scoreAt` in a badge that tells a gain from a loss; where
// turns are timed, the ring runs round the photo.
import QtQuick
import Kit
import ".."

SeatFaceView {
    id: seat

    property point bankerAt: Qt.point(36, 44)
    property point alarmAt: Qt.point(0, -100)
    property point scoreAt: Qt.point(0, 86)
    // The top of the state label, from the photo's top: across its foot unless the table puts it
    // clear of the VIP tag and the plate.
    property real stateY: seat.height - 30

    plateLine: Item {
        anchors.fill: parent

        Coin {
            objectName: "IconChips"
            anchors.verticalCenter: parent.verticalCenter
            size: 20
        }
        Label {
            objectName: "LbChips"
            x: 22
            width: parent.width - 22
            height: parent.height
            size: 19
            bold: true
            color: Theme.amount
        }
    }

    Item {
        objectName: "Banker_pos"
        x: seat.width / 2 + seat.bankerAt.x
        y: seat.height / 2 - seat.bankerAt.y
    }
    Item {
        objectName: "Alarm_pos"
        x: seat.width / 2 + seat.alarmAt.x
        y: seat.height / 2 - seat.alarmAt.y
    }

    TurnTimer {
        objectName: "Progress"
        anchors.centerIn: parent
        z: -1  // Around the photo's frame, and under its VIP tag.
        width: 98
        visible: false
    }
    Halo {
        id: greeting
        objectName: "SitdownAnim"
        z: -1
        reach: 1.9

        data: SequentialAnimation {
            objectName: "tween"

            NumberAnimation { target: greeting; property: "opacity"; from: 0; to: 1; duration: 300 }
            PauseAnimation { duration: 900 }
            NumberAnimation { target: greeting; property: "opacity"; to: 0.4; duration: 300 }
        }
    }

    // What the player is doing, across the foot of the photo, where the table names it.
    Rectangle {
        id: orderState
        objectName: "OrderState"
        anchors.horizontalCenter: parent.horizontalCenter
        y: seat.stateY
        z: 4
        width: 116
        height: 26
        radius: 13
        color: "#cc0b1026"
        border.color: gold ? Theme.gold : Theme.line
        visible: false

        property string caption
        property bool gold: false

        Label {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            size: 16
            bold: true
            color: orderState.gold ? Theme.gold : "#e6e9f5"
            caption: orderState.caption
        }
    }
    Item {
        id: score
        objectName: "TotalScore"
        x: seat.width / 2 + seat.scoreAt.x - width / 2
        y: seat.height / 2 - seat.scoreAt.y - height / 2
        z: 3
        width: 84
        height: 30
        visible: false

        property string caption
        // A gain reads gold on red, a loss grey on dark.
        property bool gain: true
        readonly property color lowColor: gain ? Qt.rgba(1, 0.83, 0.49, 1) : Qt.rgba(0.61, 0.61, 0.61, 1)
        readonly property color edgeColor: gain ? Qt.rgba(0.61, 0.01, 0, 1) : Qt.rgba(0.24, 0.24, 0.24, 1)

        Sprite {
            objectName: "ScoreBg"
            anchors.fill: parent
            atlas: "turntable"
            sprite: "point_bg1"
        }
        // The figure fades from white at its top to the bottom colour: the lower colour, with the
        // white over its upper half.
        Label {
            anchors.fill: parent
            size: 20
            bold: true
            color: score.lowColor
            style: Text.Outline
            styleColor: score.edgeColor
            caption: score.caption
        }
        Item {
            width: parent.width
            height: parent.height / 2
            clip: true

            // The same figure, over the other.
            readonly property bool mayOverlap: true

            Label {
                width: score.width
                height: score.height
                size: 20
                bold: true
                color: "#ffffff"
                style: Text.Outline
                styleColor: score.edgeColor
                caption: score.caption
            }
        }

        data: SequentialAnimation {
            objectName: "tween"

            NumberAnimation { target: score; property: "scale"; from: 0.4; to: 1.15; duration: 200 }
            NumberAnimation { target: score; property: "scale"; to: 1; duration: 120 }
        }
    }

    Item {
        objectName: "WinEffect"
        anchors.centerIn: parent
        width: 200
        height: 200
        z: -1
        visible: false

        Sprite {
            id: rays
            objectName: "Effect_1"
            // A win's burst over the seats, for a moment.
            property bool mayOverlap: true
            anchors.fill: parent
            atlas: "turntable"
            sprite: "win_rays"

            data: RotationAnimation {
                objectName: "tween"
                target: rays
                from: 0
                to: 360
                duration: 1500
            }
        }
        Sprite {
            id: sparks
            objectName: "Effect_2"
            anchors.centerIn: parent
            width: 150
            height: 150
            atlas: "turntable"
            sprite: "win_spark"

            data: SequentialAnimation {
                objectName: "tween"

                NumberAnimation { target: sparks; property: "scale"; from: 0.6; to: 1.1; duration: 500 }
                NumberAnimation { target: sparks; property: "scale"; to: 0.8; duration: 500 }
                NumberAnimation { target: sparks; property: "scale"; to: 1; duration: 500 }
            }
        }
    }

    Item {
        objectName: "GoldAnimat"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -44
        z: 20
        width: 160
        height: 36
        visible: false

        // It rises for a moment over whatever lies above its seat.
        readonly property bool mayOverlap: true

        Label {
            objectName: "GoldWin"
            anchors.fill: parent
            size: 26
            bold: true
            color: "#ffd966"
            style: Text.Outline
            styleColor: "#5a2a00"
        }
        Label {
            objectName: "GoldLose"
            anchors.fill: parent
            size: 26
            bold: true
            color: "#e6e9f5"
            style: Text.Outline
            styleColor: "#20243a"
        }
    }
}
