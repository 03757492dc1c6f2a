// A friend in the list: who and where, the follow, chat and gift buttons. Code sets `online`.
import QtQuick
import Kit

Panel {
    id: row

    property bool online: false
    // Whom the photo and name show now, so that a redraw of the same friend keeps them.
    property real shownId: 0

    height: 100
    color: online ? Theme.row : "#161c40"

    PlayerBadge {
        x: 14
        width: 470
        photoSize: 70
        height: parent.height
        line: [
            Rectangle {
                objectName: "IconOnline"
                y: 9
                width: 14
                height: 14
                radius: 7
                color: Theme.go
                visible: false
            },
            Label {
                objectName: "Position"
                x: 22
                width: 440
                height: 32
                size: 20
                alignLeft: true
                color: Theme.muted
            }
        ]
    }
    Row {
        x: parent.width - width - 18
        y: (parent.height - height) / 2
        spacing: 18

        FriendsRowButton { objectName: "BtnJoin"; sprite: "icon_unfllow" }
        FriendsRowButton {
            objectName: "BtnChat"
            sprite: "icon_chat"

            RedDot {
                objectName: "Label"
                caption: ""
            }
        }
        FriendsRowButton {
            objectName: "BtnSend"
            sprite: "icon_send"

            Sprite {
                objectName: "IconSend"
                anchors.centerIn: parent
                width: 48
                height: 48
                atlas: "friends"
                sprite: "icon_gift"
                visible: false
            }
        }
    }
}
