// The bankrupt relief: a subsidy, gold for a video, or the store. The controller centres the
// choices that show.
import QtQuick
import Kit

DialogFrame {
    title: _txt("You are out of gold")
    windowWidth: 820
    windowHeight: 480

    Label {
        x: 40
        y: 24
        width: parent.width - 80
        height: 40
        size: 22
        color: Theme.muted
        caption: _txt("Choose a way to get back in the game")
    }
    Item {
        objectName: "ListSubsidy"
        x: (parent.width - width) / 2
        y: 96
        width: 732
        height: 260

        BustChoice {
            objectName: "Subsidy_1"
            icon: "card_giftcard"
            caption: _txt("Relief gold")
            tint: Theme.go
        }
        BustChoice {
            objectName: "Subsidy_2"
            x: 256
            icon: "ondemand_video"
            caption: _txt("观看广告")
            tint: Theme.blue

            Label {
                objectName: "LbMoney"
                anchors.fill: parent
                size: 22
                bold: true
                color: Theme.amount
            }
        }
        BustChoice {
            objectName: "Subsidy_3"
            x: 512
            icon: "shopping_cart"
            caption: _txt("Buy gold")
        }
    }
}
