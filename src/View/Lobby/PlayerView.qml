// The lobby's top bar. Code packs the switched buttons after the chest and the noble gift.
import QtQuick
import Kit

FullView {
    component Feature: Tappable {
        property alias sprite: picture.sprite

        y: 15
        width: 66
        height: 66

        Panel {
            anchors.fill: parent
            radius: 16
            border.color: Theme.line
        }
        Sprite {
            id: picture
            anchors.centerIn: parent
            width: 48
            height: 48
            atlas: "lobby"
        }
        RedDot { objectName: "RedDot" }
    }
    component TurningCard: Card {
        id: card

        property int lead

        y: 12
        width: 28

        SequentialAnimation on scale {
            running: card.visible
            loops: Animation.Infinite

            PauseAnimation { duration: card.lead }
            NumberAnimation { to: 0; duration: 120 }
            ScriptAction { script: card.faceUp = !card.faceUp }
            NumberAnimation { to: 1; duration: 120 }
            PauseAnimation { duration: 5000 - card.lead }
        }
    }

    z: 1

    Rectangle {
        width: parent.width
        height: 96
        color: "#a00b1026"
    }
    Item {
        objectName: "BtnPhoto"
        x: 22
        y: 10
        width: 76
        height: 76

        Rectangle {
            objectName: "PhotoBg"
            anchors.fill: parent
            anchors.margins: -1
            radius: width / 2
            color: Theme.gold
        }
        Photo {
            objectName: "Photo"
            borderColor: Theme.gold
            borderWidth: 2
        }
    }
    Label {
        objectName: "LbName"
        x: 112
        y: 16
        width: 132
        height: 36
        size: 25
        bold: true
        alignLeft: true
        mayElide: true
    }
    Label {
        objectName: "LbLevel"
        x: 112
        y: 52
        size: 20
        color: Theme.muted
    }
    GoldPill {
        objectName: "BtnGold"
        x: 252
        y: 20
    }
    Feature { objectName: "BtnIndiana"; x: 522; sprite: "indiana" }
    Feature { objectName: "BtnChest"; x: 1190; sprite: "chest" }
    Feature { objectName: "BtnNoble"; x: 1116; sprite: "noble" }
    Feature { objectName: "BtnVideo"; sprite: "video" }
    Feature { objectName: "BtnWheel"; sprite: "wheel" }
    Feature { objectName: "BtnMonopoly"; sprite: "monopoly" }
    Feature { objectName: "BtnScratch"; sprite: "scratch" }
    Feature { objectName: "BtnQuiz"; sprite: "quiz" }
    Feature { objectName: "BtnFirstPay"; sprite: "firstpay" }
    Feature {
        objectName: "BtnPesta"

        TurningCard { x: 9; rotation: -12; rank: 14; suit: 1; lead: 2000 }
        TurningCard { x: 29; rotation: 12; rank: 14; suit: 2; faceUp: false; lead: 2100 }
    }
}
