// The player's gold "LbMoney", with a plus that leads to the store.
import QtQuick
import Host
import Kit

Rectangle {
    property alias labelName: money.objectName

    width: 256
    height: 56
    radius: height / 2
    color: Theme.night
    border.color: Theme.line

    Coin {
        x: 11
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        id: money
        objectName: "LbMoney"
        x: 50
        width: parent.width - 106
        height: parent.height
        size: 26
        bold: true
        alignLeft: true
        color: Theme.amount
    }
    Sprite {
        x: parent.width - 50
        y: 6
        width: 44
        height: 44
        atlas: "lobby"
        sprite: "plus"
        opacity: enabled ? 1 : 0.4
    }
}
