// The choice of one friend, with a filter by id or name.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Choose a friend")
    windowWidth: 860
    windowHeight: 660

    Input {
        objectName: "Input"
        width: parent.width
        height: 60
        maximumLength: 40
        placeholderText: _txt("Filter by ID or name")
    }
    Panel {
        y: 72
        width: parent.width
        height: 380
        sunken: true

        RecycledList {
            objectName: "FriendsList"
            anchors.fill: parent
            anchors.margins: 12
            rowName: "Friend_"
            row: Rectangle {
                id: row

                property bool online: false

                height: 88
                radius: 14
                color: online ? Theme.cream : "#d9d4c8"

                Photo {
                    objectName: "Photo"
                    x: 14
                    y: 8
                    size: 72
                    opacity: row.online ? 1 : 0.55
                }
                Rectangle {
                    objectName: "IconOnline"
                    x: 70
                    y: 62
                    width: 18
                    height: 18
                    radius: 9
                    color: Theme.go
                    border.color: "white"
                    border.width: 2
                }
                Label {
                    objectName: "LbName"
                    x: 104
                    y: 8
                    width: parent.width - 200
                    height: 40
                    size: 24
                    bold: true
                    alignLeft: true
                    mayElide: true
                }
                Label {
                    objectName: "LbUid"
                    x: 104
                    y: 48
                    width: parent.width - 200
                    height: 30
                    size: 20
                    alignLeft: true
                }
                Sprite {
                    objectName: "IconSelect"
                    x: parent.width - width - 24
                    y: (parent.height - height) / 2
                    width: 48
                    height: 48
                    atlas: "friends"
                    sprite: "icon_selectbg"
                }
            }
        }
        Column {
            objectName: "NoFriend"
            anchors.centerIn: parent
            spacing: 20
            visible: false

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 26
                color: Theme.muted
                caption: _txt("No friends yet. Invite some!")
            }
            Button {
                objectName: "BtnFBShare"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                look: "blue"
                caption: _txt("Share")
            }
        }
    }
    Button {
        objectName: "BtnConfirm"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height
        width: 260
        look: "go"
        caption: _txt("Confirm")
    }
}
