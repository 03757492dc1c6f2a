// The room rewards: a small panel over the table, which a tap beside it closes.
import QtQuick
import Kit

FullView {
    Blocker { objectName: "BtnClose" }
    Item {
        objectName: "RewardsPanel"
        x: 12
        y: 108
        width: 460
        height: 520

        Blocker {
            radius: 22
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Label {
            x: 20
            y: 10
            width: 420
            height: 50
            size: 28
            bold: true
            color: Theme.amount
            caption: _txt("Table rewards")
        }
        ScrollArea {
            objectName: "RewardScroll"
            anchors.fill: parent
            anchors.margins: 14
            anchors.topMargin: 64

            Rows {
                objectName: "RewardList"
                rowName: "Reward_"
                row: RoomRewardEntry {}
                move: Transition {
                    NumberAnimation { property: "y"; duration: 200 }
                }
            }
        }
        Spinner {
            objectName: "Loading"
            anchors.centerIn: parent
        }
        Label {
            objectName: "LbEmpty"
            anchors.fill: parent
            anchors.margins: 24
            wrap: true
            color: Theme.muted
            caption: _txt("No more rewards today")
        }
    }
}
