// The friends dialog: the tabs on the left, the friend list or another tab's panel on the right;
// the add-friend panel and the chat come in front of them.
import QtQuick
import Kit
import "../Store"

DialogFrame {
    title: _txt("Friends")
    windowWidth: 1180
    windowHeight: 680

    Column {
        objectName: "BlackBack"
        spacing: 10

        FriendsTabKey { objectName: "Tab_1"; caption: _txt("My friends") }
        FriendsTabKey { objectName: "Tab_2"; caption: _txt("Requests") }
        FriendsTabKey { objectName: "Tab_3"; caption: _txt("Gifts") }
        FriendsTabKey { objectName: "Tab_4"; caption: _txt("Share") }
    }
    Button {
        objectName: "BtnAddFriends"
        y: parent.height - height
        width: 200
        look: "blue"
        caption: _txt("Add friends")
    }
    Item {
        id: pages
        anchors.fill: parent
        anchors.leftMargin: 216

        Panel {
            objectName: "MyFriends"
            anchors.fill: parent
            sunken: true

            RecycledList {
                objectName: "FriendsList"
                anchors.fill: parent
                anchors.margins: 12
                anchors.bottomMargin: friendsFull.visible ? 56 : 12
                rowName: "Friend_"
                row: FriendRow {}
            }
            Spinner {
                objectName: "Loading"
                anchors.centerIn: parent
                visible: false
            }
            EmptyShelf {
                objectName: "NoFriends"
                icon: "group"
                caption: _txt("No friends yet. Add some!")
            }
            Rectangle {
                id: friendsFull
                objectName: "FriendsFull"
                x: 12
                y: parent.height - 50
                width: parent.width - 24
                height: 44
                radius: 12
                color: Theme.cream
                visible: false

                Label {
                    objectName: "LbPrompt_1"
                    anchors.fill: parent
                    size: 20
                }
            }
        }
        Item { objectName: "FriendsRequest"; anchors.fill: parent; visible: false }
        Item { objectName: "FriendsGift"; anchors.fill: parent; visible: false }
        Item { objectName: "FriendsShare"; anchors.fill: parent; visible: false }
        Item { objectName: "AddFriendsView"; anchors.fill: parent; visible: false; z: 2 }
        FriendChatPanel { objectName: "ChatView"; anchors.fill: parent; z: 3 }
    }
}
