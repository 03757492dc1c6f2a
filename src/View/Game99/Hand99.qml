// One position's hand: code lays the tiles around its centre, and fills in the points or the name.
import QtQuick
import Kit
import "../GameBase"

Item {
    id: hand

    property point at
    // Where the player's own, larger hand lies instead.
    property point ownAt: at
    property bool own: false

    component PairPoint: Sprite {
        property string pair
        property real side

        objectName: `Back_${pair}`
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: side * (parent.own ? 66 : 42)
        width: parent.own ? 52 : 38
        height: parent.own ? 32 : 26
        atlas: "game99"

        Label {
            objectName: `Point_${parent.pair}`
            anchors.centerIn: parent
            size: parent.height * 0.72
            bold: true
        }
    }

    x: own ? ownAt.x : at.x
    y: own ? ownAt.y : at.y

    Item {
        id: score
        objectName: "PokerScore"

        readonly property bool own: hand.own
        // The points stand on the tiles' lower edge.
        readonly property bool mayOverlap: true

        y: own ? -80 : 46
        z: 10
        visible: false

        PairPoint { pair: "1"; side: -1 }
        PairPoint { pair: "2"; side: 1 }
    }
    Rectangle {
        objectName: "Special"

        readonly property bool mayOverlap: true

        anchors.centerIn: score
        z: 10
        width: 170
        height: 34
        radius: 17
        scale: hand.own ? 1 : 0.8
        visible: false
        color: Theme.gold
        border.color: Theme.cream

        Label {
            objectName: "SpecialLabel"
            anchors.fill: parent
            size: 22
            bold: true
            color: Theme.ink
        }
    }
    GainLabel {}
}
