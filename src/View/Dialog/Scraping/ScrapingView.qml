// The scratch card: the card with its cover and the prize beneath, the five pieces, the big
// prize for a full set, and the video offer after a scratch.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Scratch cards")
    windowWidth: 1120
    windowHeight: 660

    Label {
        objectName: "LbTime"
        width: 560
        height: 34
        size: 20
        color: Theme.muted
        alignLeft: true
    }
    Button {
        objectName: "BtnRewardRecord"
        x: parent.width - 2 * width - 14
        y: -6
        width: 210
        height: 56
        size: 20
        look: "plain"
        caption: _txt("My prizes")
    }
    Button {
        objectName: "BtnSendRecord"
        x: parent.width - width
        y: -6
        width: 210
        height: 56
        size: 20
        look: "plain"
        caption: _txt("Piece gifts")

        RedDot { objectName: "Reddot" }
    }

    // The card.
    Rectangle {
        id: card

        y: 60
        width: 580
        height: 340
        radius: 22
        color: Theme.cream
        border.color: Theme.trim
        border.width: 4

        Item {
            objectName: "Reward"
            anchors.fill: parent

            Sprite {
                objectName: "RewardGold"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 56
                width: 150
                height: 150
                atlas: "scraping_gold"
                visible: false
            }
            Sprite {
                objectName: "RewardOther"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 56
                width: 150
                height: 150
                atlas: "scraping"
                visible: false
            }
            Label {
                objectName: "LbReward"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 222
                width: 520
                height: 56
                size: 34
                bold: true
                color: "#712828"
            }
            Label {
                objectName: "LbNoReward"
                anchors.centerIn: parent
                width: 520
                height: 60
                size: 32
                bold: true
                color: "#6b6f82"
                visible: false
            }
            Sprite {
                objectName: "RewardDebris"
                anchors.centerIn: parent
                width: 150
                height: 150
                atlas: "scraping"
                visible: false
            }
        }
        ScratchCover {
            objectName: "BgNoScraping"
            anchors.fill: parent
            anchors.margins: 14
            caption: _txt("SCRATCH HERE")
        }
        Column {
            objectName: "Guide"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            spacing: 4
            visible: false

            Emoji {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 54
                text: "👆"
                transform: Translate {
                    SequentialAnimation on x {
                        loops: Animation.Infinite
                        NumberAnimation { to: 40; duration: 500 }
                        NumberAnimation { to: -40; duration: 1000 }
                        NumberAnimation { to: 0; duration: 500 }
                    }
                }
            }
            Rectangle {
                width: 420
                height: 44
                radius: 22
                color: "#cc0b1026"

                Label {
                    anchors.fill: parent
                    anchors.margins: 6
                    size: 20
                    caption: _txt("Rub the card with your finger")
                }
            }
        }
    }
    // The prompt under the card. Its box stands only while a prompt shows: the ready prompt
    // goes at the first touch, and an empty box would then sit under the prize.
    Item {
        x: card.x
        y: card.y + card.height + 12
        width: card.width
        height: 96

        Rectangle {
            objectName: "BgPrompt"
            anchors.fill: parent
            radius: 16
            color: Theme.cream
            visible: over.visible || progress.visible || ready.visible
        }
        Label {
            id: over

            objectName: "LbPromptOver"
            anchors.fill: parent
            anchors.margins: 10
            size: 24
            bold: true
            wrap: true
            color: "#712828"
            caption: _txt("You have used every scratch today. Come back tomorrow!")
            visible: false
        }
        Label {
            id: progress

            objectName: "LbPromptProgress"
            anchors.fill: parent
            anchors.margins: 8
            size: 24
            bold: true
            wrap: true
            visible: false
        }
        Label {
            id: ready

            objectName: "LbPromptReceive"
            anchors.fill: parent
            anchors.margins: 10
            size: 26
            bold: true
            wrap: true
            color: "#2f8a3e"
            caption: _txt("A scratch is ready: rub the card to see your prize!")
            visible: false
        }
    }

    // The pieces and the big prize.
    Item {
        id: pieces

        x: card.width + 28
        y: 60
        width: parent.width - x
        height: parent.height - y

        Label {
            width: parent.width
            height: 32
            size: 22
            bold: true
            color: Theme.gold
            caption: _txt("Collect one piece of each colour")
        }
        Row {
            y: 40
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            ScrapingDebris { objectName: "DebrisYellow"; piece: "puzzle_yellow" }
            ScrapingDebris { objectName: "DebrisRed"; piece: "puzzle_red" }
            ScrapingDebris { objectName: "DebrisBlue"; piece: "puzzle_blue" }
            ScrapingDebris { objectName: "DebrisGreen"; piece: "puzzle_green" }
            ScrapingDebris { objectName: "DebrisPurple"; piece: "puzzle_purple" }
        }
        Rectangle {
            id: glow

            objectName: "BtnReceiveEff"
            anchors.centerIn: receive
            width: receive.width + 18
            height: receive.height + 16
            radius: 20
            color: "transparent"
            border.color: Theme.amount
            border.width: 4
            visible: false

            SequentialAnimation on opacity {
                running: glow.visible
                loops: Animation.Infinite
                NumberAnimation { to: 0.2; duration: 600 }
                NumberAnimation { to: 1; duration: 600 }
            }
        }
        Button {
            id: receive

            objectName: "BtnReceive"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 240
            width: parent.width - 40
            height: 76

            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -3
                spacing: 10

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 26
                    bold: true
                    color: receive.enabled ? Theme.ink : "#c3c7d9"
                    caption: _txt("Big prize")
                }
                Coin {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 34
                }
                Label {
                    objectName: "LbCollectMoney"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 30
                    bold: true
                    color: receive.enabled ? Theme.ink : "#c3c7d9"
                }
            }
        }
        Label {
            objectName: "LbReceivePrompt"
            y: 326
            width: parent.width
            height: 32
            size: 20
            color: Theme.muted
        }

        Item {
            objectName: "AdRelevant"
            y: 372
            width: parent.width
            height: parent.height - y
            visible: false

            Rectangle {
                objectName: "BgAdPrompt"
                width: parent.width - 170
                height: 80
                anchors.verticalCenter: parent.verticalCenter
                radius: 14
                color: Theme.cream
            }
            Label {
                objectName: "LbAdPrompt"
                x: 12
                width: parent.width - 194
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                wrap: true
                color: "#3a2405"
                caption: _txt("Watch a video for one more prize")
            }
            Button {
                objectName: "BtnAd"
                x: parent.width - width
                anchors.verticalCenter: parent.verticalCenter
                width: 156
                height: 64
                size: 22
                look: "go"
                caption: _txt("Watch")
            }
        }
    }
}
