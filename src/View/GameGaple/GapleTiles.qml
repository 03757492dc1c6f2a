// The tile layer: the four hands' anchors, each with the shadow under another seat's tiles, and the
// table object that carries the chain and the markers where a raised tile fits. Code lays the
// heap, the tiles and the chain out from these anchors.
import QtQuick
import Kit

FullView {
    component Hand: Item {
        // Along which the tiles lie: a row, or a column for the seats at the sides.
        property bool column: false
        property real across: 70

        width: 0
        height: 0

        Sprite {
            objectName: "Shadow"
            anchors.centerIn: parent
            rotation: parent.column ? 90 : 0
            width: 0
            height: parent.across + 10
            atlas: "gaple"
            sprite: "hand_shadow"
            visible: false
        }
    }
    component EndMarker: Sprite {
        width: 36
        height: 70
        atlas: "gaple"
        sprite: "end_marker"
        visible: false
    }

    Hand { objectName: "Poker_0"; x: 640; y: 635; across: 140 }
    Hand { objectName: "Poker_1"; x: 1020; y: 330; column: true; across: 62 }
    Hand { objectName: "Poker_2"; x: 640; y: 140 }
    Hand { objectName: "Poker_3"; x: 260; y: 330; column: true; across: 62 }

    Item {
        objectName: "PokerTable"
        x: 640
        y: 360
        width: 0
        height: 0

        EndMarker { objectName: "goHead" }
        EndMarker { objectName: "goTail" }
    }
}
