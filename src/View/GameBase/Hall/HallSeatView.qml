// A seat of an area-betting hall: the face with the gold under the name, the gain or loss that
// rises after a result, and the bubble of a hit-pool payout.
import QtQuick
import Kit
import ".."

SeatFaceView {
    plateLine: Label {
        objectName: "LbChips"
        anchors.fill: parent
        size: 19
        bold: true
        color: Theme.amount
    }

    HallGainLabel {
        objectName: "GoldAnimat"
        y: -16
    }
    HitPotBubble {
        objectName: "hitBigwin"
        y: -30
    }
}
