// The player's record of the last season, under the season's title. A tap anywhere, or on the
// close button, closes it.
import QtQuick
import Kit

Popup {
    component Line: Label {
        width: 480
        height: 56
        size: 30
        bold: true
    }

    windowWidth: 600
    windowHeight: 620

    Sprite {
        anchors.centerIn: cup
        width: 400
        height: 400
        atlas: "roombox"
        sprite: "rays"
    }
    Panel {
        y: 130
        width: parent.width
        height: 420
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2
    }
    Emoji {
        id: cup
        x: 220
        y: 30
        size: 160
        text: "🏆"
    }
    Item {
        id: title
        objectName: "IconTitle"

        property real rise: 0

        y: 196 - rise
        width: parent.width
        height: 110

        Label {
            width: parent.width
            height: 34
            size: 22
            color: Theme.muted
            caption: _txt("A new season begins")
        }
        Label {
            objectName: "LbSeason"
            y: 30
            width: parent.width
            height: 76
            size: 60
            bold: true
            color: Theme.amount
        }
        ParallelAnimation {
            objectName: "leave"

            NumberAnimation { target: title; property: "rise"; to: 15; duration: 200 }
            NumberAnimation { target: title; property: "opacity"; to: 0.5; duration: 300 }
        }
        ParallelAnimation {
            objectName: "arrive"

            NumberAnimation { target: title; property: "rise"; from: -15; to: 0; duration: 300 }
            NumberAnimation { target: title; property: "opacity"; to: 1; duration: 500 }
        }
    }
    Panel {
        objectName: "SeasonInfo"
        x: 40
        y: 310
        width: 520
        height: 216
        sunken: true

        Column {
            x: 20
            y: 8

            Label {
                width: 480
                height: 34
                size: 20
                color: Theme.muted
                caption: _txt("Your last season")
            }
            Line { objectName: "LbRank" }
            Line { objectName: "LbIntegral" }
            Line { objectName: "LbReward" }
        }
    }
    Label {
        objectName: "LbContinue"
        y: 566
        width: parent.width
        height: 44
        visible: false
        caption: _txt("Tap anywhere to continue")
    }
    Blocker {
        objectName: "ScreenMask"
        anchors.margins: -340
    }
    // Shown with the hint, once the summary may close.
    IconButton {
        objectName: "BtnClose"
        x: parent.width - width - 14
        y: 144
        visible: false
        icon: "close"
    }
}
