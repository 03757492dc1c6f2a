// The noble gift pack: the offer, or the reward in its place.
import QtQuick
import Kit

Popup {
    id: view

    component Plate: Blocker {
        visible: false
        radius: 26
        border.color: Theme.trim
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#3a2478" }
            GradientStop { position: 0.6; color: Theme.panel }
        }
    }
    component Rays: Sprite {
        anchors.centerIn: parent
        width: parent.width * 1.6
        height: width
        z: -1
        atlas: "noble"
        sprite: "rays"
    }

    windowWidth: 960
    windowHeight: 600

    Plate {
        objectName: "BuyPanel"

        Sprite {
            objectName: "Title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -34
            width: 560
            height: 112
            atlas: "noble"
        }
        IconButton {
            objectName: "BtnHelp"
            x: 16
            y: 14
            icon: "help_outline"
        }
        Label {
            objectName: "LbOffer"
            x: 40
            y: 86
            width: parent.width - 80
            height: 68
            wrap: true
        }
        Sprite {
            x: 74
            y: 226
            width: 200
            height: 200
            atlas: "noble"
            sprite: "icon_award"

            Rays {}
        }
        Rows {
            objectName: "Lines"
            x: 350
            y: 326 - height / 2
            spacing: 8
            row: Panel {
                width: 570
                height: 58

                Sprite {
                    objectName: "Icon"
                    x: 14
                    y: 6
                    width: 46
                    height: 46
                    atlas: "store"
                }
                Label {
                    objectName: "LbName"
                    x: 76
                    width: parent.width - 90
                    height: parent.height
                    alignLeft: true
                    bold: true
                    color: Theme.amount
                }
            }
        }
        Label {
            objectName: "LbDaysLeft"
            x: 30
            y: 508
            width: 290
            height: 68
            size: 22
            wrap: true
        }
        Button {
            objectName: "BtnBuy"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 508
            width: 280
            height: 70
            size: 28
            look: "go"
            caption: _txt("Buy now")
        }
    }
    Plate {
        objectName: "RewardPanel"

        Label {
            x: 90
            y: 14
            width: parent.width - 180
            height: 58
            caption: _txt("贵族礼包")
            size: 34
            bold: true
            color: Theme.amount
        }
        Sprite {
            objectName: "RewardIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124
            width: 190
            height: 190
            atlas: "noble"

            Rays {}
        }
        Label {
            objectName: "LbReward"
            x: 70
            y: 362
            width: parent.width - 140
            height: 130
            size: 26
            wrap: true
        }
        Button {
            id: claim
            objectName: "BtnClaim"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 508
            width: 280
            height: 70
            size: 28
            look: "go"
            caption: _txt("Claim")
        }
        Button {
            objectName: "BtnConfirm"
            anchors.fill: claim
            size: 28
            caption: _txt("确定")
        }
    }
    IconButton {
        objectName: "BtnClose"
        x: parent.width - width - 16
        y: 14
        icon: "close"
    }
    HelpSheet { parent: view }
}
