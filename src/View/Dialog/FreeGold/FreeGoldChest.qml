// A chest on the bar of claimed days, with the tooltip that lists what it holds.
import QtQuick
import Kit

Item {
    property int days: 3

    y: -40
    width: 100
    height: 100

    Sprite {
        objectName: "EffGiftBox"
        anchors.centerIn: parent
        width: 130
        height: 130
        sprite: "rays"
        atlas: "roombox"
        visible: false
    }
    Sprite {
        id: box

        objectName: "GiftBox"
        anchors.centerIn: parent
        width: 84
        height: 84
        atlas: "freegold"
        sprite: "reward_" + parent.days

        data: [
            SequentialAnimation {
                objectName: "GiftBoxAnim"
                loops: Animation.Infinite
                NumberAnimation { target: box; property: "rotation"; to: 8; duration: 150 }
                NumberAnimation { target: box; property: "rotation"; to: -8; duration: 300 }
                NumberAnimation { target: box; property: "rotation"; to: 0; duration: 150 }
                PauseAnimation { duration: 600 }
            },
            NumberAnimation {
                objectName: "Idle"
                target: box
                property: "rotation"
                to: 0
                duration: 100
            }
        ]
    }
    Label {
        y: parent.height - 6
        width: parent.width
        height: 30
        size: 20
        color: Theme.muted
        caption: _txt("%s days").replace("%s", parent.days)
    }
    Rectangle {
        objectName: "Instruction"
        // The last chest stands at the bar's end, so its tooltip opens toward the bar.
        x: parent.days === 7 ? parent.width - width : (parent.width - width) / 2
        y: -height - 4
        width: 232
        height: 80
        radius: 12
        color: Theme.cream
        visible: false

        Label {
            objectName: "Lb2"
            x: 12
            y: 12
            width: parent.width - 24
            size: 20
            alignLeft: true
            color: Theme.ink
        }
    }
}
