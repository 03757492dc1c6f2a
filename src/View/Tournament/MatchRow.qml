// A match in the hall's list: its prize, its game and size, and the button that registers for it.
import QtQuick
import Kit

Panel {
    height: 98

    Sprite {
        objectName: "IconReward"
        x: 18
        y: 11
        width: 76
        height: 76
        atlas: "tournament"
    }
    Label {
        objectName: "LbReward"
        x: 112
        y: 8
        width: 380
        height: 48
        size: 30
        bold: true
        alignLeft: true
        mayElide: true
        color: Theme.amount
    }
    Label {
        objectName: "LbGameName"
        x: 112
        y: 54
        width: 160
        height: 34
        size: 20
        alignLeft: true
        color: Theme.muted
    }
    Badge {
        objectName: "IconHot"
        x: 4
        y: 4
        size: 15
        caption: _txt("HOT")
    }
    Icon {
        x: 510
        y: 34
        name: "groups"
        color: Theme.muted
    }
    Label {
        objectName: "LbPeopleNum"
        x: 552
        width: 150
        height: parent.height
        size: 22
        alignLeft: true
    }
    Button {
        objectName: "BtnRegist"
        x: parent.width - width - 16
        y: 11
        width: 230
        height: 78
        look: "go"

        Label {
            y: parent.pressed ? 7 : 3
            width: parent.width
            height: 30
            size: 19
            caption: _txt("Register")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.pressed ? 36 : 32
            spacing: 8

            Coin {
                y: 5
                size: 26
            }
            Label {
                objectName: "LbRegistMoney"
                height: 36
                bold: true
            }
        }
    }
}
