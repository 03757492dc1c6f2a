// The two showers at the seat of a great hand.
import QtQuick
import Kit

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
