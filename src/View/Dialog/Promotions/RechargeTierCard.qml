// One tier of the recharge rebate.
import QtQuick
import Kit

Item {
    id: card

    component Line: Label {
        x: 10
        width: parent.width - 20
        style: Text.Outline
        styleColor: "#60000000"
    }

    width: 200
    height: 336

    Rectangle {
        objectName: "Glow"

        // The halo of the tier in reach stands around the card.
        readonly property bool mayOverhang: true

        anchors.fill: parent
        anchors.margins: -6
        radius: 26
        color: "#90ffd966"
    }
    Sprite {
        objectName: "Back"
        anchors.fill: parent
        atlas: "rebate"
    }
    Line {
        y: 10
        height: 28
        caption: _txt("累计")
        size: 19
    }
    Line {
        objectName: "LbAmount"
        y: 36
        height: 38
        size: 26
        bold: true
    }
    Sprite {
        id: icon
        objectName: "Icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 82
        width: 108
        height: 108
        atlas: "store"
    }
    Particles {
        objectName: "Particle"
        anchors.centerIn: icon
        width: 190
        height: 170
        count: 9
        seconds: 1.6
        color: "white"
        looping: true
    }
    Rectangle {
        objectName: "Circle"
        anchors.centerIn: icon
        width: 116
        height: width
        radius: width / 2
        color: "#90301c00"
        border.color: Theme.cream
        border.width: 4
    }
    Badge {
        objectName: "Stamp"
        anchors.centerIn: icon
        rotation: -14
        size: 22
        color: Theme.stop
    }
    Line {
        objectName: "LbReward"
        y: 196
        height: 62
        size: 21
        bold: true
        wrap: true
    }
    Button {
        id: claim
        objectName: "BtnClaim"
        x: 16
        y: 264
        width: card.width - 32
        height: 60
        look: "go"
        caption: _txt("Claim")
    }
    Button {
        objectName: "BtnRecharge"
        anchors.fill: claim
        caption: _txt("Top up")
    }
}
