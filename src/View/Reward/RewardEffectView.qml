// The reward pop-up, as it stands before its animation. Taps pass through it.
import QtQuick
import Kit

FullView {
    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        opacity: 0.7 * strip.opacity
    }
    Particles {
        objectName: "TitleLight"
        anchors.centerIn: title
        width: 520
        height: 520
        kind: "rays"
        looping: true
        opacity: 0
    }
    Rectangle {
        id: strip
        objectName: "Strip"
        y: 260
        width: parent.width
        height: 270
        opacity: 0
        scale: 0.9
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#d00b1026" }
            GradientStop { position: 0.5; color: "#2c3a86" }
            GradientStop { position: 1; color: "#d00b1026" }
        }

        Repeater {
            model: 2

            Rectangle {
                required property int index

                y: index * (strip.height - height)
                width: strip.width
                height: 3
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#20ecc568" }
                    GradientStop { position: 0.5; color: Theme.trim }
                    GradientStop { position: 1; color: "#20ecc568" }
                }
            }
        }
        Item {
            objectName: "Items"
            y: 40
            width: parent.width
            height: parent.height - y
        }
    }
    RibbonTitle {
        id: title
        objectName: "Title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 184
        scale: 10
    }
    Particles {
        objectName: "Particles"
        anchors.centerIn: title
        width: 1000
        height: 420
        count: 30
        seconds: 1.4
        visible: false
    }
}
