// The countdowns in the middle of the table, and at the bottom right the box of a seated player who
// waits for the next game or of a spectator.
import QtQuick
import Kit
import "../GameBase"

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

    WaitBar { objectName: "WaitGame" }
    WaitBar {
        objectName: "WaitTable"
        caption: _txt("Watching: tap a free seat to play")
        buttonName: "BtnTable"
        buttonCaption: _txt("Another table")
    }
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
