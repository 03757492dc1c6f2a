// A player who may become a friend: one found by id, or one that the server recommends.
import QtQuick
import Kit

Panel {
    height: 100
    visible: false

    PlayerBadge {
        objectName: "Badge"
        x: 16
        y: 12
        width: parent.width - 210
        height: 76
    }
    Rectangle {
        objectName: "IconOnline"
        x: 76
        y: 70
        width: 18
        height: 18
        radius: 9
        color: Theme.go
        border.color: Theme.panel
        border.width: 3
    }
    Button {
        objectName: "BtnAdd"
        x: parent.width - 186
        y: 18
        width: 170
        look: "go"
        caption: _txt("Add friend")
    }
    Label {
        objectName: "ReqAlready"
        x: parent.width - 186
        width: 170
        height: parent.height
        bold: true
        color: Theme.muted
        caption: _txt("Request sent")
        visible: false
    }
}
