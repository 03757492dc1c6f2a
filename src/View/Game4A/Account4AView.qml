// The card-compare table's settlement box: the player's win or loss under the title, his pig
// beside the five rows of players, and continue or leave.
import QtQuick
import Kit

Popup {
    windowWidth: 960
    windowHeight: 640

    Item {
        objectName: "Account4A"
        anchors.fill: parent

        Blocker {
            y: 30
            height: parent.height - 30
            radius: 26
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Sprite {
            objectName: "SpriteTitle"
            x: 280
            y: 0
            width: 400
            height: 76
            atlas: "game4aroom"
            sprite: "title_back_win"

            Label {
                objectName: "LabelWin"
                x: 20
                width: parent.width - 40
                height: parent.height - 4
                size: 34
                bold: true
                visible: false
                color: "#fffaf0"
                style: Text.Outline
                styleColor: "#6a1424"
                caption: _txt("You won!")
            }
            Label {
                objectName: "LabelLose"
                x: 20
                width: parent.width - 40
                height: parent.height - 4
                size: 34
                bold: true
                visible: false
                color: "#fffaf0"
                style: Text.Outline
                styleColor: "#1a1f3d"
                caption: _txt("You lost")
            }
        }
        Sprite {
            objectName: "LightBack"
            x: 40
            y: 170
            width: 260
            height: 260
            atlas: "game4aroom"
            sprite: "light_back"
        }
        Sprite {
            id: light
            objectName: "LightImage"
            x: 20
            y: 150
            width: 300
            height: 300
            visible: false
            atlas: "game4aroom"
            sprite: "light_rays"

            RotationAnimation on rotation {
                running: light.visible
                from: 0
                to: 360
                duration: 6000
                loops: Animation.Infinite
            }
        }
        Sprite {
            id: pig
            objectName: "ImagePig"
            x: 85
            y: 215
            width: 170
            height: 170
            atlas: "game4aroom"
            sprite: "pig_happy_2"

            data: SequentialAnimation {
                objectName: "tween"
                loops: Animation.Infinite

                NumberAnimation { target: pig; property: "scale"; from: 1; to: 1.08; duration: 500; easing.type: Easing.InOutQuad }
                NumberAnimation { target: pig; property: "scale"; to: 1; duration: 500; easing.type: Easing.InOutQuad }
            }
        }
        Account4ARow { objectName: "Player_1"; x: 360; y: 100 }
        Account4ARow { objectName: "Player_2"; x: 360; y: 186 }
        Account4ARow { objectName: "Player_3"; x: 360; y: 272 }
        Account4ARow { objectName: "Player_4"; x: 360; y: 358 }
        Account4ARow { objectName: "Player_5"; x: 360; y: 444 }
        Button {
            objectName: "BtnBack"
            x: 380
            y: 548
            width: 240
            look: "plain"
            caption: _txt("Leave")
        }
        Button {
            objectName: "BtnGoon"
            x: 660
            y: 548
            width: 240
            look: "go"
            caption: _txt("Continue")
        }
    }
}
