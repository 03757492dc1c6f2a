// The countdowns in the middle of the table, and at the bottom right the box of a seated player who
// waits for the next game or of a spectator.
import QtQuick
import Kit

FullView {
    objectName: "StateLayer"

    component Count: Rectangle {
        width: 64
        height: 64
        radius: 32
        color: Theme.night
        border.color: Theme.gold
        border.width: 3

        Label {
            objectName: "CountDown"
            anchors.fill: parent
            size: 30
            bold: true
            color: Theme.amount
        }
    }

    // Below the player's own hand, between the two bottom seats.
    Rectangle {
        objectName: "WaitGame"
        property alias caption: waitLabel.caption

        x: 490
        y: 604
        width: 300
        height: 72
        radius: 18
        visible: false
        color: Theme.shade
        border.color: Theme.line

        Label {
            id: waitLabel
            anchors.fill: parent
            anchors.margins: 10
            size: 20
            wrap: true
        }
    }
    Rectangle {
        objectName: "WaitTable"
        x: 490
        y: 588
        width: 300
        height: 124
        radius: 18
        visible: false
        color: Theme.shade
        border.color: Theme.line

        Label {
            x: 12
            y: 6
            width: parent.width - 24
            height: 50
            size: 18
            wrap: true
            caption: _txt("Watching: tap a free seat to play")
        }
        Button {
            objectName: "BtnTable"
            x: (parent.width - width) / 2
            y: 60
            width: 220
            height: 56
            size: 22
            look: "go"
            caption: _txt("Another table")
        }
    }
    // The countdowns: code places each at the centre of this frame, which lies in the free felt
    // above the hands, right of the banker's mark and clear of the top seats' bets: the middle
    // holds the house hand and the rising type of the player's own.
    Item {
        x: 116
        y: -168
        width: 1280
        height: 720

        // The ready state's.
        Rectangle {
            objectName: "WaitStart"
            x: 460
            y: 324
            width: 360
            height: 72
            radius: 36
            visible: false
            color: Theme.shade
            border.color: Theme.line
            border.width: 2

            Label {
                x: 28
                width: 230
                height: parent.height
                size: 24
                caption: _txt("Next game in")
            }
            Count {
                x: parent.width - width - 4
                y: 4
            }
        }
        // The betting and the choosing's, whose background tells which.
        Item {
            objectName: "WaitOperate"
            x: 460
            y: 324
            width: 360
            height: 72
            visible: false

            Sprite {
                objectName: "CountDownBg"
                anchors.fill: parent
                atlas: "samgongchoice"
                sprite: "prompt_bg"
            }
            Count {
                x: parent.width - width - 4
                y: 4
            }
        }
    }
}
