// A seat of a betting table's ring. The place where a scene puts it lends its offsets, of the bet,
// the dealer button and the gift, to whichever seat stands there later.
import QtQuick
import Kit

SeatFaceView {
    id: seat

    // From the seat's centre, with y down.
    property point betAt: Qt.point(0, -72)
    property point bankerAt: Qt.point(-giftSide * 66, 10)

    plateLine: Item {
        objectName: "ChipsCarry"
        anchors.fill: parent

        Label {
            objectName: "LbChips"
            anchors.fill: parent
            size: 19
            bold: true
            color: Theme.amount
        }
    }

    Item {
        objectName: "WinEffect"
        anchors.fill: parent
        z: -1
        visible: false

        Particles {
            objectName: "Effect_1"
            // A win's burst over the seats, for a moment.
            property bool mayOverlap: true
            anchors.centerIn: parent
            width: 220
            height: 220
            kind: "rays"
            looping: true
        }
        Particles {
            objectName: "Effect_2"
            // A win's burst over the seats, for a moment.
            property bool mayOverlap: true
            anchors.centerIn: parent
            width: 240
            height: 240
            looping: true
        }
    }
    Halo {
        objectName: "AllInEffect"
        z: -1
        color: "#ff7a2e"
    }
    Halo {
        objectName: "SitdownAnim"
        z: -1
        reach: 1.9
    }
    TurnTimer {
        objectName: "Progress"
        anchors.centerIn: parent
        z: -1  // Around the photo's frame, and under its VIP tag.
        width: 96
        visible: false
    }
    Sprite {
        objectName: "Hosting"
        anchors.centerIn: parent
        width: 72
        height: 72
        visible: false
        atlas: "table"
        sprite: "hosting"
    }
    Badge {
        objectName: "LbOut"
        anchors.centerIn: parent
        visible: false
        size: 20
        color: Theme.stop
    }
    Rectangle {
        objectName: "ChipsBeting"
        x: (parent.width - width) / 2 + seat.betAt.x
        y: (parent.height - height) / 2 + seat.betAt.y
        width: 100
        height: 28
        radius: 14
        visible: false
        color: "#a0061a14"

        Sprite {
            objectName: "ChipIcon"
            width: 28
            height: 28
            atlas: "betting"
            sprite: "chip_1"
        }
        Label {
            objectName: "LbChips"
            anchors.fill: parent
            anchors.leftMargin: 30
            anchors.rightMargin: 8
            size: 17
            bold: true
        }
    }
    Item {
        objectName: "Banker_pos"
        x: parent.width / 2 + seat.bankerAt.x
        y: parent.height / 2 + seat.bankerAt.y
    }
}
