// The gain, or the banker's loss, that rises from a hall seat after a result.
import QtQuick
import Kit

Badge {
    property bool loss: false

    // It rises for a moment over whatever lies above its seat.
    readonly property bool mayOverlap: true

    anchors.horizontalCenter: parent.horizontalCenter
    z: 20
    opacity: 0
    size: 22
    color: loss ? "#e0252a30" : "#e0361a00"
    border.color: loss ? "#a1a1a1" : Theme.gold
    border.width: 2
    textColor: loss ? "#fcfcfc" : "#fcd749"
}
