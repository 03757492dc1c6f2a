// One player's line in the card-compare settlement box: photo, name and the game's net result,
// a gain or a loss.
import QtQuick
import Kit

Rectangle {
    width: 560
    height: 78
    radius: 16
    visible: false
    color: Theme.cream
    border.color: "#e6dcc4"
    border.width: 2

    Photo {
        objectName: "PlayerPhoto"
        x: 12
        y: (parent.height - height) / 2
        size: 60
    }
    Label {
        objectName: "PlayerName"
        x: 86
        width: 250
        height: parent.height
        size: 22
        bold: true
        alignLeft: true
        mayElide: true
        color: Qt.rgba(0.471, 0.353, 0.184, 1)
    }
    Label {
        objectName: "WinMoney"
        x: 340
        width: 204
        height: parent.height
        size: 26
        bold: true
        alignRight: true
        visible: false
        color: "#b3260f"
    }
    Label {
        objectName: "LoseMoney"
        x: 340
        width: 204
        height: parent.height
        size: 26
        bold: true
        alignRight: true
        visible: false
        color: "#3f5a8a"
    }
}
