// The friend chooser: a search by id over a list of two columns.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Choose a friend")
    windowWidth: 922
    windowHeight: 660

    Input {
        objectName: "InputId"
        width: 680
        height: 60
        digitsOnly: true
        maximumLength: 18
        placeholderText: _txt("Your friend's ID")
    }
    Button {
        objectName: "BtnSearch"
        anchors.right: parent.right
        width: 180
        height: 60
        look: "blue"
        caption: _txt("Search")
    }
    Panel {
        y: 72
        width: parent.width
        height: 398
        sunken: true

        RecycledList {
            objectName: "FriendList"
            anchors.fill: parent
            anchors.margins: 12
            row: Item {
                height: 96

                BankFriendCard { objectName: "Left" }
                BankFriendCard { objectName: "Right"; x: 430 }
            }
        }
        Column {
            objectName: "SearchResult"
            anchors.centerIn: parent
            visible: false
            spacing: 28

            BankFriendCard { objectName: "Found" }
            Button {
                objectName: "BtnAllFriends"
                x: 70
                width: 280
                look: "plain"
                caption: _txt("All friends")
            }
        }
        Column {
            objectName: "NoFriends"
            anchors.centerIn: parent
            visible: false
            spacing: 18

            Emoji { x: 302; size: 96; text: "🤝" }
            Label {
                width: 700
                wrap: true
                color: Theme.muted
                caption: _txt("You have no friends here yet. Share the game to invite some!")
            }
            Button { objectName: "BtnShare"; x: 230; width: 240; look: "blue"; caption: _txt("Share") }
        }
    }
    Button {
        objectName: "BtnConfirm"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        visible: false
        width: 280
        look: "go"
        caption: _txt("确定")
    }
}
