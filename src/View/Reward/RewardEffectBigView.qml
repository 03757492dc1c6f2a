// The big win pop-up, as it stands before its animation.
import QtQuick
import Kit

FullView {
    Blocker { color: Theme.shade }
    Particles {
        objectName: "TitleLight"
        anchors.centerIn: info
        width: 720
        height: 720
        kind: "rays"
        looping: true
        opacity: 0
    }
    Particles {
        objectName: "GoldFall"
        anchors.fill: parent
        kind: "coins"
        count: 48
        seconds: 2.8
    }
    Item {
        id: info
        objectName: "RewardInfo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        width: 600
        height: 480
        opacity: 0
        scale: 0.5

        RibbonTitle { objectName: "Title" }
        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 116
            width: 270
            height: 270
            atlas: "reward"
            sprite: "gold_icon6"
        }
        Label {
            objectName: "LbMoney"
            y: 370
            width: parent.width
            height: 110
            size: 88
            bold: true
            color: Theme.amount
            style: Text.Outline
            styleColor: Theme.ink
        }
    }
    Particles {
        objectName: "Particles"
        anchors.centerIn: info
        width: 900
        height: 600
        count: 30
        seconds: 1.4
        visible: false
    }
    ButtonRow {
        objectName: "Buttons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 590
        spacing: 32
        opacity: 0
        visible: false

        Button { objectName: "BtnShare"; width: 240; look: "blue"; caption: _txt("Share") }
        Button { objectName: "BtnOk"; width: 240; caption: _txt("确定") }
    }
}
