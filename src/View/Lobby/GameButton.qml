// One game of the lobby's list. Code fills either "LbName" or "NameSprite".
import QtQuick
import Kit

GamePlate {
    id: button

    objectName: "Game_" + game

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (name.y - height) / 2 + 6
        width: Math.min(parent.width - 16, name.y + 24)
        height: width
        atlas: "lobby"
        sprite: "game_" + button.game
        tint: button.shownTint
    }
    Badge {
        objectName: "LbPool"
        anchors.horizontalCenter: parent.horizontalCenter
        y: name.y - height + 2
        width: 190
        visible: false
        color: "#d80b1026"
        border.color: Theme.trim
        textColor: Theme.amount
    }
    Label {
        id: name
        objectName: "LbName"
        x: 10
        y: parent.height - height - (parent.height > 300 ? 36 : 10)
        width: parent.width - 20
        height: 42
        size: parent.height > 300 ? 34 : 25
        bold: true
        color: button.shownTint
    }
    Sprite {
        objectName: "NameSprite"
        anchors.fill: name
        atlas: "lobby"
        tint: button.shownTint
    }
    TableSelectButton {}
    Sprite {
        objectName: "LockIcon"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -22
        width: 72
        height: 72
        visible: false
        atlas: "lobby"
        sprite: "lock"
    }
}
