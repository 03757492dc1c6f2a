// The rating prompt: five stars, and the way to the store's page or to a word with the team.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Enjoying the game?")
    windowWidth: 820
    windowHeight: 480

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        spacing: 10

        Repeater {
            model: 5
            Icon {
                width: 64
                size: 60
                name: "star"
                color: Theme.gold
            }
        }
    }
    Label {
        x: 40
        y: 86
        width: parent.width - 80
        height: 120
        size: 24
        wrap: true
        caption: _txt("Three wins in a row! If you like playing here, a good rating helps us a lot. If something bothers you, tell us.")
    }
    ButtonRow {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 36

        Button {
            objectName: "BtnFeedback"
            width: 290
            look: "plain"
            caption: _txt("Tell us what's wrong")
        }
        Button {
            objectName: "BtnGo"
            width: 290
            look: "go"
            caption: _txt("Rate the game")
        }
    }
}
