// The room layer of the card-compare table: the turn table's, with the four marks that the table
// places at a seat during a game. Each pops up, stays a moment and fades; its "StarEffect" plays
// beside it.
import QtQuick
import Kit
import "../GameBase/TurnTable"

TurnRoomLayer {
    // Between the own seat and its cards' place, clear of both.
    waitWidth: 440

    component Mark: Item {
        id: mark

        property alias caption: word.caption
        property alias sprite: plate.sprite
        default property alias effect: effects.data

        width: 170
        height: 64
        visible: false

        Item {
            id: effects
            anchors.centerIn: parent
            width: 260
            height: 200
        }
        Sprite {
            id: plate
            anchors.fill: parent
            atlas: "game4aroom"
        }
        Label {
            id: word
            x: 10
            width: parent.width - 20
            height: parent.height - 4
            size: 28
            bold: true
            color: "#fffaf0"
            style: Text.Outline
            styleColor: "#3a0a0a"
        }
        data: SequentialAnimation {
            objectName: "tween"

            PropertyAction { target: mark; property: "opacity"; value: 1 }
            NumberAnimation { target: mark; property: "scale"; from: 0.4; to: 1.15; duration: 220 }
            NumberAnimation { target: mark; property: "scale"; to: 1; duration: 120 }
            PauseAnimation { duration: 1300 }
            NumberAnimation { target: mark; property: "opacity"; to: 0; duration: 360 }
        }
    }

    Mark {
        objectName: "MarkLink"
        x: 555
        y: 328
        sprite: "mark_link"
        caption: _txt("Linked!")

        SpriteAnimation {
            objectName: "StarEffect"
            anchors.centerIn: parent
            width: 90
            height: 90
            visible: false
            atlas: "game4aroom"
            sprite: "link_star"
        }
    }
    Mark {
        objectName: "MarkCompare"
        x: 555
        y: 328
        sprite: "mark_compare"
        caption: _txt("Compare!")

        Particles {
            objectName: "StarEffect"
            anchors.fill: parent
            color: "#c9a7ff"
        }
    }
    Mark {
        objectName: "MarkWinner"
        x: 555
        y: 328
        sprite: "mark_winner"
        caption: _txt("Winner")

        Particles {
            objectName: "StarEffect"
            anchors.fill: parent
        }
    }
    Mark {
        objectName: "MarkLoser"
        x: 555
        y: 328
        sprite: "mark_loser"
        caption: _txt("Loser")

        Particles {
            objectName: "StarEffect"
            anchors.fill: parent
            color: "#aab2dd"
        }
    }
}
