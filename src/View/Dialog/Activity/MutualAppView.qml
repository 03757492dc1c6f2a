// The partner-app panel: seven days of a campaign for another app, each with its reward.
import QtQuick
import Kit

Item {
    anchors.fill: parent
    visible: false

    Label {
        objectName: "LbDesc"
        x: 24
        y: 16
        width: parent.width - 120
        height: 76
        size: 22
        wrap: true
        alignLeft: true
    }
    IconButton {
        objectName: "BtnHelp"
        x: parent.width - width - 20
        y: 20
        icon: "help_outline"
    }
    Row {
        objectName: "Items"
        x: (parent.width - width) / 2
        y: 108
        spacing: 6

        MutualAppDay { objectName: "Item_1" }
        MutualAppDay { objectName: "Item_2" }
        MutualAppDay { objectName: "Item_3" }
        MutualAppDay { objectName: "Item_4" }
        MutualAppDay { objectName: "Item_5"; hasGift: true }
        MutualAppDay { objectName: "Item_6"; hasGift: true }
        MutualAppDay { objectName: "Item_7"; hasGift: true }
    }
    Tappable {
        objectName: "HelpView"
        anchors.centerIn: parent
        width: 640
        height: 320
        scale: 0

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Theme.cream
            border.color: Theme.trim
            border.width: 2
        }
        Label {
            x: 28
            y: 22
            width: parent.width - 56
            height: 44
            caption: "[3a2405]" + _txt("How it works") + "[-]"
            size: 28
            bold: true
        }
        Label {
            x: 28
            y: 78
            width: parent.width - 56
            height: parent.height - 106
            caption: "[3a2405]" + _txt("Install the partner app, open it from the day's button and come back here. Each day that the partner app counts as done gives its reward. Rewards are kept only until 23:59 of that day.") + "[-]"
            size: 24
            wrap: true
            alignLeft: true
        }
    }
}
