// The button that stands for all players without a seat: how many there are, where their chips
// fly, and what they win.
import QtQuick
import Host
import Kit

Item {
    property point at

    x: at.x - width / 2
    y: at.y - height / 2
    width: 84
    height: 84

    TouchArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#e618204a"
        border.color: Theme.trim
        border.width: 2

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            name: "groups"
            size: 38
            color: Theme.trim
        }
        Label {
            objectName: "Num"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            width: 70
            height: 26
            size: 19
            bold: true
        }
    }
    HallGainLabel {
        objectName: "GoldAnimat"
        y: -16
    }
    HitPotBubble {
        objectName: "hitBigwin"
        y: -30
    }
}
