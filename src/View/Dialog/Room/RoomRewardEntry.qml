// One row of the room rewards. It shakes when it is tapped too early.
import QtQuick
import Kit

Tappable {
    id: entry

    property real shaken: 0

    width: 432
    height: 96
    transform: Translate { x: Math.sin(entry.shaken * 6 * Math.PI) * 8 * (1 - entry.shaken) }
    data: NumberAnimation {
        objectName: "shake"
        target: entry
        property: "shaken"
        from: 0
        to: 1
        duration: 500
    }

    Panel {
        anchors.fill: parent
        border.color: mark.visible ? Theme.gold : color
        border.width: 2
    }
    Sprite {
        objectName: "Icon"
        x: 14
        y: 14
        width: 68
        height: 68
        atlas: "roombox"
    }
    Photo {
        objectName: "Picture"
        x: 14
        y: 14
        size: 68
        face: "🎯"
        roundness: 0.2
        borderWidth: 0
    }
    Label {
        objectName: "LbName"
        x: 96
        y: 12
        width: 264
        height: 38
        size: 23
        bold: true
        alignLeft: true
        mayElide: true
    }
    Label {
        objectName: "LbPrompt"
        x: 96
        y: 50
        width: 264
        height: 34
        size: 22
        alignLeft: true
        color: mark.visible ? "#6fe3a4" : Theme.amount
    }
    SpriteAnimation {
        id: mark
        objectName: "ClaimMark"
        x: 368
        y: 24
        width: 50
        height: 50
        atlas: "roombox"
        sprite: "claim"
        looping: true
        visible: false
    }
}
