// A seat of a turn table: the face with the balance under the name, the gain or loss that rises
// over it, and the winner's rays and sparkles. Two marks tell the room where the banker mark and the
// turn alarm stand beside the seat: `bankerAt` and `alarmAt`, from the photo's centre.
import QtQuick
import Kit
import ".."

SeatFaceView {
    id: seat

    property point bankerAt: Qt.point(36, 44)
    property point alarmAt: Qt.point(0, -100)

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
