// The room layer of a turn table: the room label, the banker mark, the turn alarm, the waiting
// panel, the countdown to the next game, the start and pass effects, the end-type banner and the
// banner that opens the show of a game's end; at a
// table where one may watch, the change-table button, and where turns go round, the pointer in the
// middle and the winner's effect. The table moves the mark, the alarm, the pass effect and the
// winner's effect to the seats, the waiting panel and the button to where the moment wants them;
// the others stand where they are. It lies over the seats.
import QtQuick
import Kit
import ".."

FullView {
    id: layer

    // A table whose own seat stands near the waiting panel narrows it.
    property real waitWidth: 600

    Rectangle {
        objectName: "RoomBoard"
        x: 440
        y: 12
        width: 400
        height: 40
        radius: 20
        color: "#a00b1026"

        Label {
            objectName: "TableInfo"
            x: 16
            width: parent.width - 32
            height: parent.height
            size: 19
            color: Theme.muted
        }
    }

    Sprite {
        objectName: "BankerIcon"
        x: 600
        y: 300
        width: 40
        height: 40
        visible: false
        atlas: "turntable"
        sprite: "banker_mark"
    }

    Item {
        id: alarm
        objectName: "AlarmClock"
        x: 600
        y: 320
        width: 76
        height: 76
        visible: false

        Sprite {
            anchors.fill: parent
            atlas: "turntable"
            sprite: "turn_alarm"
        }
        Label {
            objectName: "LbTime"
            x: 12
            y: 22
            width: 52
            height: 40
            size: 28
            bold: true
            color: Theme.ink
        }
        SequentialAnimation {
            objectName: "shake"
            loops: Animation.Infinite

            NumberAnimation { target: alarm; property: "rotation"; to: -14; duration: 60 }
            NumberAnimation { target: alarm; property: "rotation"; to: 14; duration: 120 }
            NumberAnimation { target: alarm; property: "rotation"; to: 0; duration: 60 }
            PauseAnimation { duration: 260 }
        }
    }

    // Turns about the middle of the table, its arrow towards the seat whose turn it is. It keeps
    // between the two piles on either side of the middle whichever way it points.
    Item {
        objectName: "Rounder"
        x: 568
        y: 288
        width: 144
        height: 144
        visible: false

        Sprite {
            objectName: "Arrow"
            x: parent.width - width
            y: (parent.height - height) / 2
            width: 44
            height: 44
            atlas: "turntable"
            sprite: "turn_pointer"
        }
    }

    Item {
        objectName: "PokerWinEffect"
        // The winner's glow over his cards, for a moment at the end.
        property bool mayOverlap: true
        x: 490
        y: 210
        width: 300
        height: 300
        visible: false

        Sprite {
            id: winRays
            anchors.fill: parent
            atlas: "turntable"
            sprite: "win_rays"

            RotationAnimation on rotation {
                running: winRays.visible
                from: 0
                to: 360
                duration: 3000
                loops: Animation.Infinite
            }
        }
        Sprite {
            anchors.centerIn: parent
            width: 200
            height: 200
            atlas: "turntable"
            sprite: "win_spark"
        }
        Sprite {
            anchors.centerIn: parent
            width: 110
            height: 110
            atlas: "turntable"
            sprite: "win_crown"
        }
    }

    Button {
        objectName: "BtnTable"
        x: 560
        y: 580
        width: 180
        visible: false
        look: "go"
        caption: _txt("换桌")
    }

    WaitBar {
        objectName: "WaitGame"
        x: (parent.width - width) / 2
        y: 440
        width: layer.waitWidth
        height: 64
    }

    Rectangle {
        objectName: "WaitStart"
        x: 490
        y: 300
        width: 300
        height: 120
        radius: 20
        visible: false
        color: "#e00b1026"
        border.color: Theme.gold
        border.width: 2

        Label {
            x: 16
            y: 10
            width: parent.width - 32
            height: 36
            size: 20
            color: Theme.muted
            caption: _txt("Next game in")
        }
        Label {
            objectName: "CountDown"
            x: 16
            y: 46
            width: parent.width - 32
            height: 64
            size: 48
            bold: true
            color: Theme.gold
        }
    }

    Item {
        id: start
        objectName: "GameStart"
        x: 390
        y: 290
        width: 500
        height: 140
        visible: false

        Sprite {
            anchors.fill: parent
            atlas: "turntable"
            sprite: "game_start"
        }
        SequentialAnimation {
            objectName: "eff_gaple_start"

            ParallelAnimation {
                NumberAnimation { target: start; property: "scale"; from: 0.3; to: 1.1; duration: 300 }
                NumberAnimation { target: start; property: "opacity"; from: 0; to: 1; duration: 300 }
            }
            NumberAnimation { target: start; property: "scale"; to: 1; duration: 150 }
            PauseAnimation { duration: 900 }
            NumberAnimation { target: start; property: "opacity"; to: 0; duration: 350 }
        }
    }

    Item {
        objectName: "GamePass"
        x: 560
        y: 300
        width: 160
        height: 120
        visible: false

        Particles {
            objectName: "PassEffect"
            anchors.centerIn: parent
            width: 220
            height: 220
            color: "#9fc4ff"
        }
        Label {
            id: lewat
            objectName: "GameLewat"
            // A stamp across the lower half of the passer's photo.
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 18
            width: 160
            height: 60
            size: 40
            bold: true
            color: "#ffffff"
            style: Text.Outline
            styleColor: "#3f63d8"
            caption: _txt("Lewat")

            data: SequentialAnimation {
                objectName: "tween"

                // The stamp pops up over the photo, then fades, so that it does not cover the seat's
                // name and gold for the rest of the game.
                PropertyAction { target: lewat; property: "opacity"; value: 1 }
                NumberAnimation { target: lewat; property: "scale"; from: 0.4; to: 1.2; duration: 250 }
                NumberAnimation { target: lewat; property: "scale"; to: 1; duration: 150 }
                PauseAnimation { duration: 1200 }
                NumberAnimation { target: lewat; property: "opacity"; to: 0; duration: 400 }
            }
        }
    }

    Item {
        id: banner
        objectName: "AccountType"
        x: 440
        y: 280
        width: 400
        height: 130
        visible: false

        Sprite {
            objectName: "Sprite"
            anchors.fill: parent
            atlas: "turntable"
            sprite: "single_x1"
        }
        data: SequentialAnimation {
            objectName: "tween"

            NumberAnimation { target: banner; property: "scale"; from: 2; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
    }

    Item {
        objectName: "GameOver"
        x: 440
        y: 285
        width: 400
        height: 120
        visible: false

        Sprite {
            anchors.fill: parent
            atlas: "turntable"
            sprite: "compare_plate"
        }
        Label {
            anchors.centerIn: parent
            width: parent.width - 48
            height: parent.height - 24
            size: 52
            bold: true
            color: "#fff4c2"
            style: Text.Outline
            styleColor: "#3a0a0a"
            caption: _txt("Compare!")
        }
    }
}
