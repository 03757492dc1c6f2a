// The timed login reward: five digit reels, the wait that is left or the claim, and the video
// that shortens the wait.
import QtQuick
import Kit
import Meja.Art

Item {
    Label {
        x: 24
        y: 16
        width: parent.width - 48
        height: 40
        size: 24
        color: Theme.muted
        caption: _txt("Gold for waiting. Claim it when the time is up, and see what the reels give.")
    }
    Item {
        objectName: "LoopFocus"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 86
        // The reels stand clear of the gold border.
        width: 5 * 96 + 4 * 12 + 2 * 20
        height: 150
        clip: true

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.night
            border.color: Theme.gold
            border.width: 3
        }
        Column {
            objectName: "DollarFocus"
            x: 0
            y: 0
            opacity: 0.25
            // Each row of coins is one picture, and all rows share its image.
            Repeater {
                model: 60
                Picture {
                    readonly property int coins: 8
                    readonly property real coin: 36
                    readonly property real pitch: 66

                    width: (coins - 1) * pitch + coin
                    height: coin
                    layers: Array.from({ length: coins }, (_, place) => ({
                        drawing: "Coin",
                        width: coin / width,
                        dx: (place * pitch + coin / 2) / width - 0.5
                    }))
                }
            }
        }
        Row {
            x: 20
            y: 27
            spacing: 12

            FreeGoldReel { reel: 5 }
            FreeGoldReel { reel: 4 }
            FreeGoldReel { reel: 3 }
            FreeGoldReel { reel: 2 }
            FreeGoldReel { reel: 1 }
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 244
        width: 300
        height: 36
        size: 24
        bold: true
        color: Theme.amount
        caption: _txt("× 1,000 gold")
    }
    Button {
        objectName: "BtnGet"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        width: 280
        height: 76
        look: "go"
        size: 30
        caption: _txt("Claim")
        visible: false
    }
    Panel {
        objectName: "CountTimeBack"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 320
        width: 360
        height: 96
        visible: false

        Label {
            y: 6
            width: parent.width
            height: 32
            size: 20
            color: Theme.muted
            caption: _txt("Next reward in")
        }
        Label {
            objectName: "CountDownLabel"
            y: 38
            width: parent.width
            height: 50
            size: 40
            bold: true
            color: Theme.amount
        }
    }
    Button {
        objectName: "BtnAds"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 432
        width: 280
        height: 64
        look: "blue"
        visible: false

        Icon {
            x: 20
            y: 12
            size: 36
            name: "play_circle_filled"
            color: "white"
        }
        Label {
            objectName: "LbAds"
            x: 64
            width: parent.width - 84
            height: parent.height - 5
            size: 26
            bold: true
        }
    }
}
