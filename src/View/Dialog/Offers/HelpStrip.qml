// One way to pay: its subject, and below that, while unfolded, one step at a time.
import QtQuick
import Kit

Panel {
    id: strip

    property real unfolded: 0  // From 0 to 1.
    readonly property int stepHeight: 330

    height: head.height + stepHeight * unfolded
    sunken: true

    Panel {
        id: head
        objectName: "arrowsBtn"
        width: parent.width
        height: 84

        Label {
            objectName: "Subject"
            x: 28
            width: parent.width - 120
            height: parent.height
            size: 26
            bold: true
            alignLeft: true
        }
        Icon {
            objectName: "arrows"
            x: parent.width - width - 24
            anchors.verticalCenter: parent.verticalCenter
            size: 44
            name: "chevron_right"
            color: Theme.amount
            rotation: 90 * strip.unfolded
        }
    }
    Item {
        objectName: "stripbottom"
        y: head.height
        width: parent.width
        height: strip.stepHeight
        visible: strip.unfolded > 0
        transform: Scale { yScale: strip.unfolded }

        Label {
            objectName: "tipTitle"
            x: 24
            y: 8
            width: parent.width - 48
            height: 60
            size: 22
            wrap: true
        }
        Sprite {
            objectName: "StepSprite"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 72
            width: 480
            height: 240
            atlas: "offers"
        }
        IconButton {
            objectName: "LeftBtn"
            x: 110
            y: 162
            icon: "chevron_left"
            color: Theme.blue
        }
        IconButton {
            objectName: "RightBtn"
            x: parent.width - width - 110
            y: 162
            icon: "chevron_right"
            color: Theme.blue
        }
    }
}
