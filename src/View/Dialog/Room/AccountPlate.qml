// What the three pop-ups of a round's result share: a face, a headline and the amount.
import QtQuick
import Kit

Popup {
    id: plate

    property alias face: face.text
    property alias headline: headline.caption
    property color accent: Theme.amount
    property bool shines: false

    windowWidth: 560
    windowHeight: 400
    shade: "#90060a1a"

    Sprite {
        anchors.centerIn: face
        width: 380
        height: 380
        visible: plate.shines
        atlas: "roombox"
        sprite: "rays"
    }
    Panel {
        y: 110
        width: parent.width
        height: 270
        radius: 26
        color: Theme.panel
        border.color: plate.accent
        border.width: 2
    }
    Emoji {
        id: face
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        size: 156
    }
    Label {
        id: headline
        x: 30
        y: 190
        width: 500
        height: 60
        size: 38
        bold: true
    }
    Panel {
        x: 60
        y: 266
        width: 440
        height: 84
        sunken: true

        Coin {
            x: 20
            y: 18
            size: 48
        }
        Label {
            objectName: "LbGold"
            x: 76
            width: 340
            height: parent.height
            size: 44
            bold: true
            color: plate.accent
        }
    }
    IconButton {
        objectName: "BtnClose"
        x: 486
        y: 124
        icon: "close"
    }
}
