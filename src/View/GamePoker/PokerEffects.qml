// The effect layer: the banner of the player's own win, and the two showers over a great hand.
import QtQuick
import Kit

FullView {
    objectName: "EffectLayer"

    Item {
        objectName: "EffectSpecialWin"
        width: 300
        height: 300
        visible: false

        Particles {
            objectName: "EffectSpecialWin_1"
            anchors.fill: parent
            count: 30
            seconds: 1.3
        }
        Particles {
            objectName: "EffectSpecialWin_2"
            anchors.fill: parent
            kind: "coins"
        }
    }
    Sprite {
        objectName: "EffectWin"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 122
        width: 330
        height: 68
        visible: false
        atlas: "holdem"
        sprite: "you_win"
    }
}
