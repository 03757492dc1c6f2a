// One item of the reward pop-up, as it stands before it pops in.
import QtQuick
import Kit

Item {
    width: 166
    height: 196
    opacity: 0
    scale: 1.3

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 136
        height: 136
        atlas: "reward"
        sprite: "slot_plate"

        Sprite {
            objectName: "Icon"
            anchors.centerIn: parent
            width: 100
            height: 100
            atlas: "reward"
        }
    }
    Label {
        objectName: "LbReward"
        y: 140
        width: parent.width
        height: 52
        size: 26
        bold: true
        // An amount shrinks to one line; a gift's name may take two.
        wrap: caption.includes(" ")
        mayElide: true
        color: Theme.amount
    }
}
