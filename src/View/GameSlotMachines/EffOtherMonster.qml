// The monster jackpot won at another player's seat: the monster's face and the amount, which rise
// from the seat and fade.
import QtQuick
import Kit

Item {
    id: effect

    readonly property bool mayOverlap: true

    width: 240
    height: 150
    visible: false

    Particles {
        anchors.centerIn: parent
        width: 260
        height: 260
        kind: "rays"
        looping: true
        color: "#c28bff"
    }
    Item {
        id: body
        width: parent.width
        height: parent.height

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 76
            height: 76
            atlas: "slotspin"
            sprite: "monster_face"
        }
        Sprite {
            x: 0
            y: 76
            width: parent.width
            height: 54
            atlas: "slotspin"
            sprite: "jackpot_monster"

            Label {
                objectName: "EffMonster_3"
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                size: 26
                bold: true
                color: Theme.amount
                style: Text.Outline
                styleColor: "#80000000"
            }
        }
    }
    SequentialAnimation {
        objectName: "EffOtherMonster"

        PropertyAction { target: effect; property: "opacity"; value: 1 }
        PropertyAction { target: body; property: "y"; value: 0 }
        NumberAnimation { target: body; property: "scale"; from: 0.3; to: 1.15; duration: 260; easing.type: Easing.OutBack }
        NumberAnimation { target: body; property: "scale"; to: 1; duration: 140 }
        PauseAnimation { duration: 2400 }
        ParallelAnimation {
            NumberAnimation { target: body; property: "y"; to: -40; duration: 800 }
            NumberAnimation { target: effect; property: "opacity"; to: 0; duration: 800 }
        }
    }
}
