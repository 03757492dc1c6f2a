// The slot room's menu: leave in the top left corner, help in the top right, chat in the bottom
// left, and the two jackpot buttons beside the help, clear of the spin button, hidden until
// another player's jackpot flies one in.
import QtQuick
import Kit

FullView {
    objectName: "MenuLayer"

    component JackpotButton: Tappable {
        property alias sprite: face.sprite

        width: 76
        height: 76

        Sprite {
            id: face
            anchors.fill: parent
            atlas: "slotmenu"
        }
    }
    IconButton {
        objectName: "BtnLeave"
        x: 20
        y: 18
        icon: "exit_to_app"
    }
    IconButton {
        objectName: "BtnHelp"
        x: 1200
        y: 18
        icon: "help_outline"
    }
    IconButton {
        objectName: "BtnChat"
        x: 20
        y: 640
        icon: "chat"
    }
    JackpotButton {
        objectName: "BtnMini"
        x: 1030
        y: 10
        sprite: "btn_mini"
    }
    JackpotButton {
        objectName: "BtnMega"
        x: 1114
        y: 10
        sprite: "btn_mega"
    }
}
