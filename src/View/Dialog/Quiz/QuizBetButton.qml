// A bet option of a match: its name, its handicap rule, the odds and the player's stake so far.
import QtQuick
import Kit

Tappable {
    width: 330
    height: 300

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Theme.cream
        border.color: Theme.gold
        border.width: 4
    }
    Label {
        objectName: "LbName"
        x: 16
        y: 30
        width: parent.width - 32
        height: 56
        size: 34
        bold: true
        color: Theme.ink
    }
    Label {
        objectName: "LbRule"
        x: 16
        y: 100
        width: parent.width - 32
        height: 40
        size: 24
        color: "#8a5a12"
    }
    Label {
        objectName: "LbRate"
        x: 16
        y: 160
        width: parent.width - 32
        height: 44
        size: 26
        bold: true
        style: Text.Outline
        styleColor: "#6b4c1e"
    }
    Label {
        objectName: "LbStake"
        x: 16
        y: 226
        width: parent.width - 32
        height: 40
        size: 22
        color: "#6b4c1e"
    }
}
