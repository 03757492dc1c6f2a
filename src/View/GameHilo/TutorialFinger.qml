// The first-time hint: a hand that points at the bet table and taps, with a ring where it taps.
import QtQuick
import Kit

FullView {
    id: hint

    // The spot on the bet table at which the hand taps.
    property point at: Qt.point(640, 440)

    objectName: "Finger"
    // The guide points at the area that it asks the player to tap.
    property bool mayOverlap: true
    visible: false

    Sprite {
        id: circle

        objectName: "ClickCircle"
        x: hint.at.x - 38
        y: hint.at.y - 38
        width: 76
        height: 76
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
        x: hint.at.x
        y: hint.at.y
        size: 72
        text: "👆"

        NumberAnimation { objectName: "point"; target: hand; property: "y"; from: hint.at.y + 140; to: hint.at.y; duration: 500; easing.type: Easing.OutCubic }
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
