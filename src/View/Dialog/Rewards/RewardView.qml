// The registration reward: a chest of gold for each of the first days, today's to claim.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Welcome gift")
    windowWidth: 1080
    windowHeight: 520
    hasCloseButton: false

    Label {
        x: 40
        y: 20
        width: parent.width - 80
        height: 36
        size: 22
        color: Theme.muted
        caption: _txt("Come back each day for a new chest of gold")
    }
    Row {
        objectName: "Chests"
        x: (parent.width - width) / 2
        y: 76
        spacing: 12

        Repeater {
            model: 7
            RegisterChest { objectName: "Chest_" + (index + 1) }
        }
    }
    Label {
        objectName: "LbDesc"
        x: 40
        y: 262
        width: parent.width - 80
        height: 32
        size: 20
        color: Theme.muted
    }
    Button {
        objectName: "BtnReward"
        x: (parent.width - width) / 2
        y: 310
        width: 280
        look: "go"
        caption: _txt("Claim")
    }
    Button {
        objectName: "BtnReceived"
        x: (parent.width - width) / 2
        y: 310
        width: 280
        enabled: false
        caption: _txt("Claimed")
        visible: false
    }
    Particles {
        objectName: "GoldEffect"
        anchors.fill: parent
        kind: "coins"
        visible: false
    }
}
