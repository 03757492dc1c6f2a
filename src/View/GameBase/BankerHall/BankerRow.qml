// One row of the banker queue: the banker's, or that of a player who waits.
import QtQuick
import Kit

Sprite {
    width: 800
    height: 84
    atlas: "bankerhall"
    sprite: "noseat_itembg2"
    visible: false

    Icon {
        objectName: "IconSprite"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        name: "star"
        color: "#d68a0c"
    }
    Label {
        objectName: "LabelIndex"
        x: 14
        width: 48
        height: parent.height
        size: 28
        bold: true
        color: Theme.ink
    }
    Photo {
        objectName: "PlayerPhoto"
        x: 76
        anchors.verticalCenter: parent.verticalCenter
        size: 64
    }
    Sprite {
        objectName: "Sex"
        x: 152
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        atlas: "roombox"
    }
    Label {
        objectName: "PlayerName"
        x: 190
        width: 250
        height: parent.height
        size: 24
        bold: true
        alignLeft: true
        mayElide: true
    }
    Coin {
        x: 450
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
    }
    Label {
        objectName: "MoneyLabel"
        x: 488
        width: 170
        height: parent.height
        size: 24
        bold: true
        alignLeft: true
        color: "#8a5a00"
    }
    Label {
        x: 640
        width: 146
        height: 30
        y: 12
        size: 16
        color: "#7a6a50"
        alignRight: true
        visible: count.visible
        caption: _txt("Rounds banked")
    }
    Label {
        id: count
        objectName: "BankerCount"
        x: 640
        y: 38
        width: 146
        height: 36
        size: 24
        bold: true
        color: Theme.ink
        alignRight: true
    }
    Badge {
        objectName: "BankerWait"
        x: parent.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        size: 18
        color: Theme.blue
        caption: _txt("Waiting")
    }
}
