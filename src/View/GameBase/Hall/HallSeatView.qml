// A seat of an area-betting hall: the face with the gold under the name, the gain or loss that
// rises after a result, and the bubble of a hit-pool payout.
import QtQuick
import Kit
import ".."

SeatFaceView {
    // A rising gain or payout floats over the plates of the seats next to this one.
    z: gain.opacity > 0 || bubble.visible ? 5 : 0
    // The seats stand close above one another: a VIP's ribbon stays on this seat's photo.
    entryRise: 14
    entryOverPhoto: true

    plateLine: Label {
        objectName: "LbChips"
        anchors.fill: parent
        size: 19
        bold: true
        color: Theme.amount
    }

    HallGainLabel {
        id: gain
        objectName: "GoldAnimat"
        y: -16
    }
    HitPotBubble {
        id: bubble
        objectName: "hitBigwin"
        y: -30
    }
}
