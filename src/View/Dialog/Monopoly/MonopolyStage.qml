// One stage of the board's points: its step, its gold or gift, the points that it takes, and
// the glow that claims it once reached.
import QtQuick
import Kit

Item {
    id: stage

    property real baseY: 0
    property real step: 80

    width: 84

    Rectangle {
        id: plate
        y: stage.baseY - stage.step
        width: parent.width
        height: stage.step
        radius: 10
        color: "#2c3878"
        border.color: Theme.line
        border.width: 2
    }
    Column {
        objectName: "IconGold"
        x: 0
        y: plate.y + 4
        width: parent.width

        Coin {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 26
        }
        Label {
            objectName: "Num"
            width: parent.width - 6
            x: 3
            height: 22
            size: 17
            bold: true
            color: Theme.amount
        }
    }
    Emoji {
        objectName: "IconGift"
        x: (parent.width - width) / 2
        y: plate.y + 4
        size: 44
        text: "🎁"
        visible: false
    }
    Label {
        objectName: "Label"
        x: 4
        y: stage.baseY + 8
        width: parent.width - 8
        height: 24
        size: 16
        color: Theme.muted
    }
    Item {
        objectName: "RwdLight"
        y: plate.y
        width: parent.width
        height: stage.step
        visible: false

        Particles {
            anchors.centerIn: parent
            width: 120
            height: 120
            kind: "rays"
            looping: true
        }
        Tappable {
            objectName: "BtnRwd"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "#66f5b82e"
                border.color: Theme.amount
                border.width: 3
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 30
                width: parent.width - 8
                height: 26
                size: 18
                bold: true
                color: "#ffffff"
                caption: _txt("Claim")
            }
        }
    }
}
