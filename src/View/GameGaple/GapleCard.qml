// A pooled Gaple tile. Code sizes it for each look; the low half is the upper one.
import QtQuick
import Kit

Item {
    width: 38
    height: 80

    Sprite {
        id: body
        objectName: "Body"
        // 1 turns the body about its vertical axis, 2 about its horizontal one.
        property int mirror: 0

        anchors.fill: parent
        atlas: "gaple"
        sprite: "card_body_down"
        transform: Scale {
            origin.x: body.width / 2
            origin.y: body.height / 2
            xScale: body.mirror === 1 ? -1 : 1
            yScale: body.mirror === 2 ? -1 : 1
        }
    }
    Sprite {
        objectName: "MinValue"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: parent.height * 0.04
        width: Math.min(parent.width, parent.height / 2) * 0.84
        height: width
        atlas: "gaple"
        sprite: "point_v_0"
    }
    Sprite {
        objectName: "MaxValue"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.04
        width: Math.min(parent.width, parent.height / 2) * 0.84
        height: width
        atlas: "gaple"
        sprite: "point_v_0"
    }
}
