// The first-play hint: a hand that bobs over the two piles, with a line saying what to do.
import QtQuick
import Kit

FullView {
    id: layer

    // Between the draw pile and the discard pile.
    property point at: Qt.point(640, 330)

    Item {
        id: icon

        objectName: "GuideIcon"
        x: layer.at.x
        y: layer.at.y
        visible: false

        Emoji {
            id: hand

            x: -36
            y: 0
            size: 72
            text: "👆"

            SequentialAnimation on y {
                running: icon.visible
                loops: Animation.Infinite

                NumberAnimation { from: 0; to: -18; duration: 450; easing.type: Easing.OutQuad }
                NumberAnimation { from: -18; to: 0; duration: 450; easing.type: Easing.InQuad }
            }
        }
        Panel {
            x: -180
            y: 86
            width: 360
            height: 56

            Label {
                anchors.fill: parent
                anchors.margins: 8
                size: 20
                caption: _txt("Tap a pile to draw a card")
            }
        }
    }
}
