// The wealth rank: all players or the player's friends, the first three on a podium, the rest in a
// list beside it, and the player's own place below.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Wealth rank")
    windowWidth: 1160
    windowHeight: 640
    hasCloseButton: false
    header: IconButton {
        objectName: "BtnBack"
        x: parent.width - width - 20
        y: 14
        icon: "close"
    }

    Row {
        objectName: "Tabs"
        spacing: 12

        Tab { objectName: "Tab_1"; caption: _txt("All players") }
        Tab { objectName: "Tab_2"; caption: _txt("Friends") }
    }
    Rectangle {
        objectName: "RankTop"
        y: 80
        width: 380
        height: parent.height - 80
        radius: 14
        color: Theme.cream

        RankPodiumSlot { objectName: "Player2"; place: 2; x: 10; y: 54 }
        RankPodiumSlot { objectName: "Player1"; place: 1; x: 132; y: 14 }
        RankPodiumSlot { objectName: "Player3"; place: 3; x: 254; y: 54 }
        RankPodiumSlot { objectName: "Friend2"; place: 2; x: 10; y: 54 }
        RankPodiumSlot { objectName: "Friend1"; place: 1; x: 132; y: 14 }
        RankPodiumSlot { objectName: "Friend3"; place: 3; x: 254; y: 54 }

        Column {
            x: 20
            y: parent.height - height - 18
            width: parent.width - 40
            spacing: 4

            Label { objectName: "Label1"; width: parent.width; height: 32; size: 20 }
            Label { objectName: "Label2"; width: parent.width; height: 32; size: 20 }
            Label { objectName: "Label3"; width: parent.width; height: 32; size: 20 }
        }
    }
    Panel {
        x: 396
        y: 80
        width: parent.width - 396
        height: parent.height - 160
        sunken: true

        RecycledList {
            objectName: "RankPlayers"
            anchors.fill: parent
            anchors.margins: 12
            visible: false
            rowName: "Player_"
            row: RankRow {}
        }
        RecycledList {
            objectName: "RankFriends"
            anchors.fill: parent
            anchors.margins: 12
            visible: false
            rowName: "Friend_"
            row: RankRow {}
            footer: Item {
                width: ListView.view.width
                height: 86

                RankInvite { objectName: "AddFriend"; y: 10; width: parent.width }
            }
        }
        Column {
            objectName: "NoneFriends"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 50
            spacing: 12
            visible: false

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 88
                name: "group"
                color: Theme.line
            }
            Label {
                size: 26
                color: Theme.muted
                caption: _txt("None of your friends is ranked yet")
            }
        }
        Spinner {
            objectName: "Loading"
            anchors.centerIn: parent
        }
    }
    Rectangle {
        x: 396
        y: parent.height - 64
        width: parent.width - 396
        height: 64
        radius: 14
        color: Theme.cream
        visible: myRank.caption !== ""

        Label {
            id: myRank
            objectName: "MyRankLabel"
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            bold: true
        }
    }
}
