// The summary of a match: the two teams with badges and handicaps, the start, the support bar
// and, where `showsCounts`, the players who bet and the pool.
import QtQuick
import Kit

Item {
    property bool showsCounts: true

    width: 920
    height: 150

    QuizBadge {
        iconName: "Team1Icon"
        textureName: "Team1Texture"
        x: 68
        y: 10
    }
    Label {
        objectName: "LbTeam1"
        x: 0
        y: 100
        width: 220
        height: 36
        size: 24
        bold: true
        mayElide: true
    }
    Panel {
        x: 160
        y: 26
        width: 76
        height: 40
        color: Theme.cream
        visible: delta1.caption !== ""

        Label {
            id: delta1
            objectName: "LbDelta1"
            anchors.fill: parent
            size: 22
            bold: true
        }
    }
    Label {
        objectName: "LbStart"
        x: 250
        y: 6
        width: 420
        height: 32
        size: 20
        color: Theme.muted
    }
    Label {
        objectName: "LbRate1"
        x: 230
        y: 46
        width: 80
        height: 32
        size: 22
        bold: true
        color: "#ff8f8f"
    }
    ProgressBar {
        objectName: "SupportBar"
        x: 312
        y: 54
        width: 296
        height: 16
        tint: "#e8505b"
    }
    Label {
        objectName: "LbRate2"
        x: 610
        y: 46
        width: 80
        height: 32
        size: 22
        bold: true
        color: "#8fa8ff"
    }
    Icon {
        x: 262
        y: 92
        name: "group"
        size: 24
        color: Theme.muted
        visible: showsCounts
    }
    Label {
        objectName: "LbAttend"
        x: 290
        y: 88
        width: 120
        height: 32
        size: 20
        color: Theme.muted
        visible: showsCounts
    }
    Label {
        objectName: "LbPool"
        x: 420
        y: 88
        width: 250
        height: 32
        size: 20
        visible: showsCounts
    }
    Panel {
        x: 684
        y: 26
        width: 76
        height: 40
        color: Theme.cream
        visible: delta2.caption !== ""

        Label {
            id: delta2
            objectName: "LbDelta2"
            anchors.fill: parent
            size: 22
            bold: true
        }
    }
    QuizBadge {
        iconName: "Team2Icon"
        textureName: "Team2Texture"
        x: 768
        y: 10
    }
    Label {
        objectName: "LbTeam2"
        x: 700
        y: 100
        width: 220
        height: 36
        size: 24
        bold: true
        mayElide: true
    }
}
