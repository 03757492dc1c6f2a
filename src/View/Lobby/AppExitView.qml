// Asks a signed-in player whether to leave the game.
import QtQuick
import Kit

DialogFrame {
    title: _txt("离开游戏")
    windowWidth: 700
    windowHeight: 420
    hasCloseButton: false

    Emoji {
        x: 24
        y: 36
        size: 130
        text: "🎁"
    }
    Label {
        objectName: "LbMessage"
        x: 180
        width: parent.width - 196
        height: 200
        caption: _txt("Leaving already? Come back tomorrow for more gifts!")
        size: 28
        wrap: true
        alignLeft: true
    }
    ButtonRow {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 36

        Button {
            objectName: "BtnLeave"
            width: 250
            look: "plain"
            caption: _txt("Exit game")
        }
        Button {
            objectName: "BtnGoOn"
            width: 250
            caption: _txt("Keep playing")
        }
    }
}
