// The seven-day sign-in: the week's cells, and the bar of claimed days with the chests of days
// 3, 5 and 7.
import QtQuick
import Kit

Item {
    Label {
        x: 24
        y: 12
        width: parent.width - 48
        height: 40
        size: 24
        color: Theme.muted
        caption: _txt("Sign in every day of the week. More days open the chests.")
    }
    Row {
        x: 11
        y: 62
        spacing: 10

        Repeater {
            model: 7
            FreeGoldDay {
                objectName: "Reward_" + (index + 1)
                day: index + 1
            }
        }
    }
    FreeGoldHighlight {
        objectName: "Animation_signin"
        visible: false
    }
    ProgressBar {
        objectName: "ProgressBar"
        x: 60
        y: 388
        width: parent.width - 150
        height: 22
        tint: Theme.gold

        FreeGoldChest { objectName: "DayIcon_1"; days: 3; x: parent.width * 0.302 - width / 2 }
        FreeGoldChest { objectName: "DayIcon_2"; days: 5; x: parent.width * 0.681 - width / 2 }
        FreeGoldChest { objectName: "DayIcon_3"; days: 7; x: parent.width - width / 2 }
    }
}
