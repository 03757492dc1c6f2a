// A pooled playing card, with the dark cover of one that does not count and, at a table that
// marks melds, the band of the meld that it belongs to.
import QtQuick
import Kit

Card {
    id: card

    // 0 in no meld, else the meld's number.
    property int mark: 0

    faceUp: false
    transform: Translate { x: shake.offset }

    Shake { id: shake }
    Rectangle {
        objectName: "Mask"
        anchors.fill: parent
        radius: width * 0.1
        visible: false
        color: "#90060a1a"
    }
    Rectangle {
        objectName: "Mark"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.05
        width: parent.width * 0.8
        height: parent.height * 0.08
        radius: height / 2
        visible: card.faceUp && card.mark > 0
        color: card.mark === 1 ? "#f5b82e" : "#2fb36d"
        border.color: "#fffaf0"
        border.width: 1
    }
}
