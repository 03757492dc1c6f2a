// The first-play hint: a hand beside the draw pile that nudges toward it. The draw prompt below the
// piles says what to do.
import QtQuick
import Kit

FullView {
    id: layer

    // Left of the draw pile, clear of the left seat's cards.
    property point at: Qt.point(392, 300)

    Item {
        id: icon

        objectName: "GuideIcon"
        x: layer.at.x
        y: layer.at.y
        visible: false

        Emoji {
            id: hand

            x: 0
            y: -36
            size: 72
            text: "👉"

            SequentialAnimation on x {
                running: icon.visible
                loops: Animation.Infinite

                NumberAnimation { from: 0; to: 14; duration: 450; easing.type: Easing.OutQuad }
                NumberAnimation { from: 14; to: 0; duration: 450; easing.type: Easing.InQuad }
            }
        }
    }
}
