// The play gift: today's gift for yesterday's hands, its three ways, and today's hands.
import QtQuick
import Kit

Item {
    Row {
        x: 30
        y: 20
        spacing: 14

        Coin { size: 56 }
        Label {
            objectName: "LbRewardValue"
            width: 300
            height: 56
            size: 38
            bold: true
            alignLeft: true
            color: Theme.amount
        }
    }
    Label {
        x: 30
        y: 92
        width: 380
        height: 34
        size: 22
        alignLeft: true
        color: Theme.muted
        caption: _txt("Hands played today")
    }
    ProgressBar {
        objectName: "ProgressBar"
        x: 420
        y: 92
        width: parent.width - 450
        height: 34

        Label {
            objectName: "LbNum"
            anchors.fill: parent
            size: 20
            bold: true
        }
    }
    Rectangle {
        x: 30
        y: 150
        width: parent.width - 60
        height: 340
        radius: 16
        color: Theme.cream
        visible: complete.visible
    }
    Label {
        id: complete
        objectName: "LbComplete"
        x: 30
        y: 220
        width: parent.width - 60
        height: 60
        size: 36
        bold: true
        color: Theme.ink
        visible: false
    }
    Label {
        objectName: "LbCompleteTip"
        x: 60
        y: 310
        width: parent.width - 120
        height: 80
        size: 26
        wrap: true
        color: Theme.ink
        visible: false
    }
    Row {
        objectName: "Rewards"
        x: 30
        y: 150
        spacing: 16
        visible: false

        Rectangle {
            objectName: "RewardBuy"
            width: 300
            height: 340
            radius: 16
            color: Theme.cream

            Emoji { x: 110; y: 24; size: 80; text: "🎁" }
            Label {
                objectName: "LbDescribe"
                x: 16
                y: 120
                width: parent.width - 32
                height: 110
                size: 22
                wrap: true
                color: Theme.ink
            }
            Button {
                objectName: "BtnBuy"
                x: 30
                y: 252
                width: parent.width - 60
                height: 68
                look: "gold"

                Label {
                    objectName: "LbPrice"
                    anchors.fill: parent
                    anchors.bottomMargin: 5
                    size: 26
                    bold: true
                    color: Theme.ink
                }
            }
        }
        Rectangle {
            objectName: "RewardAd"
            width: 240
            height: 340
            radius: 16
            color: Theme.cream

            Emoji { x: 80; y: 24; size: 80; text: "🎬" }
            Label {
                x: 16
                y: 120
                width: parent.width - 32
                height: 110
                size: 22
                wrap: true
                color: Theme.ink
                caption: _txt("Watch a short video for today's gift.")
            }
            Button {
                objectName: "BtnWatch"
                x: 20
                y: 252
                width: parent.width - 40
                height: 68
                look: "blue"
                caption: _txt("Watch")
            }
        }
        Rectangle {
            objectName: "RewardReceive"
            width: 240
            height: 340
            radius: 16
            color: Theme.cream

            Coin { x: 80; y: 24; size: 80 }
            Label {
                x: 16
                y: 120
                width: parent.width - 32
                height: 110
                size: 22
                wrap: true
                color: Theme.ink
                caption: _txt("Take today's gift for free.")
            }
            Button {
                objectName: "BtnReceive"
                x: 20
                y: 252
                width: parent.width - 40
                height: 68
                look: "go"
                caption: _txt("Claim")
            }
        }
    }
}
