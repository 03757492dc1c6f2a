// Giving a piece to a friend: the piece, the friend it goes to, and the recent chat partners to
// choose from.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Give a piece")
    windowWidth: 860
    windowHeight: 600

    component RecentSlot: Item {
        width: 130
        height: 120
        visible: false

        Photo {
            objectName: "Photo"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 84
        }
        Label {
            objectName: "LbName"
            y: 88
            width: parent.width
            height: 30
            size: 18
            mayElide: true
        }
    }

    Item {
        id: sendTo

        objectName: "SendTo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        height: 190

        Item {
            objectName: "Debris"
            width: 180
            height: parent.height

            Sprite {
                objectName: "Icon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                atlas: "scraping"
            }
            Label {
                objectName: "LbName"
                y: 128
                width: parent.width
                height: 34
                size: 22
                bold: true
                color: Theme.amount
            }
        }
        Icon {
            id: arrow

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -20
            size: 64
            name: "arrow_forward"
            color: Theme.gold
        }
        Item {
            objectName: "Friend"
            x: parent.width - width
            width: 180
            height: parent.height

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                radius: 60
                color: Theme.row
                border.color: Theme.line
                border.width: 3

                Photo {
                    objectName: "Photo"
                    anchors.centerIn: parent
                    size: 110
                    visible: false
                }
                Icon {
                    id: iconAdd

                    objectName: "IconAdd"
                    anchors.centerIn: parent
                    size: 60
                    name: "person_add"
                    color: Theme.muted
                }
            }
            Label {
                objectName: "LbName"
                y: 128
                width: parent.width
                height: 34
                size: 22
                bold: true
                mayElide: true
            }
        }
        ParallelAnimation {
            objectName: "tween"
            NumberAnimation { target: arrow; property: "opacity"; to: 1; duration: 300 }
            NumberAnimation { target: arrow; property: "scale"; to: 1; duration: 300 }
        }
        ParallelAnimation {
            objectName: "back"
            NumberAnimation { target: arrow; property: "opacity"; to: 0.3; duration: 300 }
            NumberAnimation { target: arrow; property: "scale"; to: 0.7; duration: 300 }
        }
    }
    Label {
        objectName: "LbPrompt"
        y: 200
        width: parent.width
        height: 34
        size: 22
        color: Theme.stop
        visible: false
    }
    Button {
        id: send

        objectName: "BtnSend"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 194
        width: 240
        look: "go"
        caption: _txt("Give")
        visible: false

        SequentialAnimation {
            objectName: "tween"
            NumberAnimation { target: send; property: "scale"; to: 1.08; duration: 150 }
            NumberAnimation { target: send; property: "scale"; to: 1; duration: 150 }
        }
    }
    Label {
        y: 276
        width: parent.width
        height: 30
        size: 20
        color: Theme.muted
        caption: _txt("Recent chats")
    }
    Row {
        objectName: "RecentFriends"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 316
        spacing: 20

        RecentSlot { objectName: "Friend_1" }
        RecentSlot { objectName: "Friend_2" }
        RecentSlot { objectName: "Friend_3" }
        RecentSlot { objectName: "Friend_4" }
        RecentSlot { objectName: "Friend_5" }
    }
    Label {
        id: noFriend

        objectName: "NoFriend"
        y: 330
        width: parent.width
        height: 40
        size: 22
        color: Theme.muted
        caption: _txt("No recent chats.")
        visible: false
    }
    // The way to a friend while nobody stands in the circle to give to.
    Label {
        objectName: "LbPickHint"
        y: 372
        width: parent.width
        height: 40
        size: 22
        color: Theme.muted
        caption: _txt("Tap the empty circle to choose a friend.")
        visible: noFriend.visible && iconAdd.visible
    }
}
