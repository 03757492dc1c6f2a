// One Samgong hand, centred where its cards fan out; the cards are pooled under it. The type box
// lies clear of the cards: above the player's own, which it drops onto at the game's end, and
// below the others, onto which it rises. There it lies over the cards' middle, as the stand mark
// does, and leaves their corners to be read.
import QtQuick
import Kit

Item {
    id: hand

    property point at
    property bool own: false

    x: at.x
    y: at.y
    width: 0
    height: 0

    Sprite {
        objectName: "PokerTypeBg"

        property bool mayOverlap: true

        z: 20
        x: -width / 2
        y: (hand.own ? -118 : 50) - height / 2
        width: hand.own ? 150 : 112
        height: hand.own ? 44 : 34
        visible: false
        atlas: "samgongcards"
        sprite: "pokertype_losebg"

        TwoToneLabel {
            objectName: "PokerType"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            size: hand.own ? 26 : 20
        }
        Sprite {
            objectName: "CardExplode"
            anchors.centerIn: parent
            width: parent.width * 1.1
            height: parent.height * 1.3
            visible: false
            atlas: "samgongcards"
        }
    }
    Badge {
        objectName: "Completed"

        property bool mayOverlap: true

        z: 21
        x: -width / 2
        y: (hand.own ? 42 : 14) - height / 2
        visible: false
        size: hand.own ? 18 : 15
        color: "#c0102a40"
        border.color: "#9fd1ff"
        border.width: 1
        caption: _txt("Stood")
    }
}
