// The login screen: a table laid with the games on the left, the name and the ways in on the right.
import QtQuick
import Kit

FullView {
    component LoginButton: Button {
        id: button

        property alias icon: glyph.name

        width: parent.width
        height: 84
        size: 28

        Icon {
            id: glyph
            x: 22
            y: button.pressed ? 25 : 21
            size: 38
            color: button.look === "gold" ? Theme.ink : "white"
        }
    }
    component ChipStack: Item {
        id: stack

        property color color
        property int count
        property string caption

        Repeater {
            model: stack.count

            Chip {
                required property int index

                y: -8 * index
                size: 76
                color: stack.color
                caption: index === stack.count - 1 ? stack.caption : ""
            }
        }
    }

    Blocker {}
    Backdrop {}

    Felt { x: -330; y: 90; width: 1040; height: 560 }
    Card { x: 62; y: 196; width: 132; rank: 13; suit: 1; rotation: -26 }
    Card { x: 132; y: 166; width: 132; rank: 14; suit: 2; rotation: -10 }
    Tile { x: 286; y: 208; width: 100; first: 6; second: 6; rotation: -4 }
    Tile { x: 384; y: 220; width: 100; first: 4; second: 5; rotation: 11 }
    Tile { x: 474; y: 256; width: 100; first: 1; second: 3; rotation: 26 }
    ChipStack { x: 92; y: 462; count: 5; color: "#d62839"; caption: "1M" }
    ChipStack { x: 176; y: 486; count: 3; color: "#3f63d8"; caption: "50K" }
    ChipStack { x: 258; y: 472; count: 2; color: "#8a46b0"; caption: "10K" }
    Emoji { x: 366; y: 446; size: 96; text: "🎲" }

    Item {
        x: 770
        width: 440
        height: parent.height

        Emoji {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 84
            size: 76
            text: "👑"
        }
        Label {
            objectName: "LbName"
            y: 136
            width: parent.width
            height: 170
            size: 120
            bold: true
            color: Theme.amount
            style: Text.Raised
            styleColor: Theme.ink
        }
        Label {
            y: 310
            width: parent.width
            size: 26
            color: Theme.muted
            caption: _txt("Dominoes, cards and dice")
        }
        LoginButton {
            objectName: "BtnFacebook"
            y: 396
            look: "blue"
            icon: "group"
            caption: _txt("Log in with Facebook")
        }
        LoginButton {
            objectName: "BtnGuest"
            y: 500
            icon: "person"
            caption: _txt("Play as a guest")
        }
        Item {
            objectName: "Loading"
            y: 420
            width: parent.width
            height: 140

            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
            Label {
                objectName: "lbText"
                y: 88
                width: parent.width
                size: 26
                caption: _txt("游戏加载中")
            }
        }
    }
    IconButton {
        objectName: "BtnFeedBack"
        x: 1196
        y: 24
        icon: "headset_mic"
    }
    Label {
        objectName: "LbVersion"
        x: 1056
        y: 676
        width: 200
        size: 18
        alignRight: true
        color: Theme.muted
    }
}
