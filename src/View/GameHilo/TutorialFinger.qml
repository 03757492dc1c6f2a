// The first-time hint: a hand that points at the bet table and taps, with a ring where it taps.
import QtQuick
import Kit

FullView {
    objectName: "Finger"
    visible: false

    Sprite {
        id: circle

        objectName: "ClickCircle"
        x: 592
        y: 372
        width: 96
        height: 96
        visible: false
        atlas: "dicetable"
        sprite: "dice_ring"

        SequentialAnimation on scale {
            running: circle.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0.6; to: 1.1; duration: 600 }
        }
    }
    Emoji {
        id: hand

        objectName: "Finger"
        x: 640
        y: 420
        size: 72
        text: "👆"

        NumberAnimation { objectName: "point"; target: hand; property: "y"; from: 560; to: 420; duration: 500; easing.type: Easing.OutCubic }
        SequentialAnimation {
            objectName: "tap"
            loops: Animation.Infinite

            NumberAnimation { target: hand; property: "scale"; to: 0.85; duration: 250 }
            NumberAnimation { target: hand; property: "scale"; to: 1; duration: 250 }
        }
    }
    Panel {
        x: 470
        y: 300
        width: 340
        height: 60
        visible: circle.visible

        Label {
            objectName: "PromptLabel"
            anchors.fill: parent
            anchors.margins: 8
            wrap: true
            size: 20
            visible: false
            caption: _txt("选好筹码，点击下注区域即可下注")
        }
    }
}
