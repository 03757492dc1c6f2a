// A player in the points rank.
import QtQuick
import Kit

Panel {
    height: 76

    Label {
        objectName: "LbRank"
        x: 8
        width: 80
        height: parent.height
        size: 28
        bold: true
    }
    Sprite {
        objectName: "IconCrown"
        x: 20
        y: 10
        width: 56
        height: 56
        atlas: "tournament"
    }
    Photo {
        objectName: "Photo"
        x: 96
        y: 8
        size: 60
    }
    Sprite {
        objectName: "IconGender"
        x: 170
        y: 25
        width: 26
        height: 26
        atlas: "roombox"
    }
    Label {
        objectName: "LbName"
        x: 206
        width: 260
        height: parent.height
        bold: true
        alignLeft: true
        mayElide: true
    }
    Icon {
        x: 480
        y: 24
        size: 28
        name: "star"
        color: Theme.go
    }
    Label {
        objectName: "LbIntegral"
        x: 516
        width: 130
        height: parent.height
        bold: true
        alignLeft: true
    }
    Label {
        objectName: "LbReward"
        x: 656
        width: parent.width - 680
        height: parent.height
        size: 22
        alignRight: true
    }
}
