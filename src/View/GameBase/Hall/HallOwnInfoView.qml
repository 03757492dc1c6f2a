// The own-info panel of a hall: the player's photo, name and gold, wherever he sits. A tap on the
// gold offers more of it.
import QtQuick
import Host
import Kit

Item {
    id: panel

    property bool occupied: false
    // Always the player's own: nothing of the hall may cover it.
    property bool own: false
    property bool faceless: false
    property bool leaving: false
    property point at

    x: at.x - width / 2
    y: at.y - height / 2
    width: 250
    height: 92

    TouchArea {
        width: 96
        height: parent.height
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "#e60b1026"
        border.color: Theme.gold
        border.width: 2
    }
    Item {
        objectName: "Figure"
        x: 8
        y: 8
        width: 76
        height: 76

        Photo {
            objectName: "PlayerPhoto"
            anchors.centerIn: parent
        }
    }
    Label {
        objectName: "PlayerName"
        x: 92
        y: 8
        width: 148
        height: 32
        size: 20
        alignLeft: true
        mayElide: true
    }
    Rectangle {
        x: 92
        y: 46
        width: 150
        height: 38
        radius: 19
        color: Theme.well
        border.color: Theme.line

        Coin {
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            size: 26
        }
        Label {
            objectName: "LbChips"
            x: 36
            width: 108
            height: parent.height
            size: 19
            bold: true
            alignLeft: true
            color: Theme.amount
        }
    }
    Sprite {
        objectName: "IconGift"
        x: 58
        y: 2
        z: 2
        width: 36
        height: 36
        atlas: "gifts"
        sprite: "gift_default"
    }
    Sprite {
        objectName: "IconShielding"
        x: 4
        y: 4
        z: 2
        width: 24
        height: 24
        visible: false
        atlas: "table"
        sprite: "shielding"
    }
    HallGainLabel {
        objectName: "GoldAnimat"
        y: -20
    }
    HitPotBubble {
        objectName: "hitBigwin"
        y: -34
    }
}
