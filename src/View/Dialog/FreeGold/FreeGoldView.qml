// The free-gold centre: the five tabs on the left, the panel of the chosen one on the right, each
// built when it is first chosen.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Free gold")
    windowWidth: 1120
    windowHeight: 640

    Column {
        objectName: "BlackBack"
        spacing: 10

        FreeGoldTab { objectName: "Tab_1"; caption: _txt("Sign-in") }
        FreeGoldTab { objectName: "Tab_2"; caption: _txt("Daily tasks") }
        FreeGoldTab { objectName: "Tab_3"; caption: _txt("Timed reward") }
        FreeGoldTab { objectName: "Tab_4"; caption: _txt("Play gift") }
        FreeGoldTab { objectName: "Tab_5"; caption: _txt("Videos") }
    }
    Panel {
        anchors.fill: parent
        anchors.leftMargin: 206
        sunken: true

        LazyPanel {
            objectName: "SignIn"
            anchors.fill: parent
            sourceComponent: FreeGoldSignIn {}
        }
        LazyPanel {
            objectName: "LobbyTask"
            anchors.fill: parent
            sourceComponent: FreeGoldTasks {}
        }
        LazyPanel {
            objectName: "LogInReward"
            anchors.fill: parent
            sourceComponent: FreeGoldTimed {}
        }
        LazyPanel {
            objectName: "PlayGift"
            anchors.fill: parent
            sourceComponent: FreeGoldPlayGift {}
        }
        LazyPanel {
            objectName: "Video"
            anchors.fill: parent
            anchors.margins: 40
            sourceComponent: VideoAdPanel { hasBackLabel: true }
        }
    }
}
