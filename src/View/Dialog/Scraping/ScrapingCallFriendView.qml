// Asking friends for a missing piece: up to nine friends that the server proposes, and the
// message that goes to each one chosen.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Ask friends for a piece")
    windowWidth: 900
    windowHeight: 660

    component FriendSlot: Sprite {
        width: 264
        height: 84
        atlas: "scraping"
        sprite: "item_unselected"
        visible: false

        Photo {
            objectName: "Photo"
            x: 12
            y: 8
            size: 68
        }
        Label {
            objectName: "LbName"
            x: 90
            width: parent.width - 102
            height: parent.height
            size: 22
            bold: true
            alignLeft: true
            mayElide: true
        }
    }

    Grid {
        columns: 3
        spacing: 12
        anchors.horizontalCenter: parent.horizontalCenter

        FriendSlot { objectName: "Friend_1" }
        FriendSlot { objectName: "Friend_2" }
        FriendSlot { objectName: "Friend_3" }
        FriendSlot { objectName: "Friend_4" }
        FriendSlot { objectName: "Friend_5" }
        FriendSlot { objectName: "Friend_6" }
        FriendSlot { objectName: "Friend_7" }
        FriendSlot { objectName: "Friend_8" }
        FriendSlot { objectName: "Friend_9" }
    }
    Label {
        objectName: "NoFriend"
        y: 110
        width: parent.width
        height: 60
        size: 26
        color: Theme.muted
        caption: _txt("No friends to ask yet. Make some friends first!")
        visible: false
    }
    // Several lines, so that the whole message shows however long the piece's name is.
    TextBox {
        objectName: "TextInput"
        y: 300
        width: parent.width
        height: 110
        maximumLength: 120
        placeholderText: _txt("Your message")
    }
    Button {
        objectName: "BtnSend"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height
        width: 260
        look: "go"
        caption: _txt("Send")
    }
}
