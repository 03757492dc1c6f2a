// The alarm clock that counts the betting down, and shakes as its last seconds begin.
import QtQuick
import Kit

Item {
    id: alarm

    objectName: "AlarmClock"
    width: 84
    height: 84
    visible: false

    Sprite {
        anchors.fill: parent
        atlas: "dicetable"
        sprite: "dice_alarm"
    }
    Label {
        objectName: "LbTime"
        x: 14
        y: 24
        width: 56
        height: 44
        size: 30
        bold: true
        color: Theme.ink
        caption: "0"
    }
    SequentialAnimation {
        objectName: "shake"
        loops: Animation.Infinite

        NumberAnimation { target: alarm; property: "rotation"; to: -14; duration: 60 }
        NumberAnimation { target: alarm; property: "rotation"; to: 14; duration: 120 }
        NumberAnimation { target: alarm; property: "rotation"; to: 0; duration: 60 }
        PauseAnimation { duration: 260 }
    }
}
