// One daily task: what to do, what it pays, how far the player has come.
import QtQuick
import Kit

Panel {
    width: 838
    height: 70

    Sprite {
        objectName: "IconSprite"
        x: 10
        y: 8
        width: 54
        height: 54
        atlas: "freegold"
    }
    Photo {
        objectName: "IconTexture"
        x: 10
        y: 8
        size: 54
        face: "🎯"
        roundness: 0.2
        borderWidth: 0
        visible: false
    }
    Label {
        objectName: "TaskName"
        x: 78
        width: 330
        height: parent.height
        size: 23
        bold: true
        alignLeft: true
        mayElide: true
    }
    Sprite {
        objectName: "IconReward"
        x: 418
        y: 17
        width: 36
        height: 36
        atlas: "freegold"
    }
    Label {
        objectName: "LbReward"
        x: 460
        width: 150
        height: parent.height
        size: 22
        bold: true
        alignLeft: true
        color: Theme.amount
    }
    ProgressBar {
        objectName: "ProgressBar"
        x: 628
        y: 20
        width: 190
        height: 30

        Label {
            objectName: "NumLabel"
            anchors.fill: parent
            size: 18
            bold: true
        }
    }
    Button {
        objectName: "BtnReceive"
        x: 628
        y: 6
        width: 190
        height: 58
        look: "go"
        caption: _txt("Claim")
        visible: false
    }
    Button {
        objectName: "BtnGuide"
        x: 628
        y: 6
        width: 190
        height: 58
        look: "blue"
        visible: false
    }
    Icon {
        objectName: "CompletedIcon"
        x: 700
        y: 13
        size: 44
        name: "check_circle"
        color: Theme.go
        visible: false
    }
}
