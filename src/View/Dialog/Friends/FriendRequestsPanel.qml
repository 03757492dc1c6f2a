// The friends dialog's requests: each player who asked, with refuse and accept.
import QtQuick
import Kit

Item {
    anchors.fill: parent

    RecycledList {
        objectName: "FriendsReqList"
        anchors.fill: parent
        anchors.margins: 12
        anchors.bottomMargin: full.visible ? 84 : 12
        rowName: "FriendReq_"
        row: Panel {
            height: 100

            PlayerBadge {
                objectName: "Badge"
                x: 16
                y: 12
                width: parent.width - 460
                height: 76
            }
            Button {
                objectName: "BtnRefuse"
                x: parent.width - 416
                y: 18
                width: 190
                look: "stop"
                caption: _txt("Refuse")
            }
            Button {
                objectName: "BtnAccept"
                x: parent.width - 210
                y: 18
                width: 190
                look: "go"
                caption: _txt("Accept")
            }
        }
    }
    Rectangle {
        id: full
        objectName: "RequestFull"
        x: 12
        y: parent.height - 72
        width: parent.width - 24
        height: 60
        radius: 12
        color: Theme.cream
        visible: false

        Label {
            objectName: "LbPrompt"
            anchors.fill: parent
            anchors.margins: 8
            bold: true
        }
    }
    FriendsEmpty {
        objectName: "NoFriendsReq"
        icon: "person_add_disabled"
        caption: _txt("Nobody has asked to be your friend")
    }
    Spinner {
        objectName: "Loading"
        anchors.centerIn: parent
        visible: false
    }
}
