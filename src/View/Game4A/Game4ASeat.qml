// A seat of the card-compare table: the turn-table seat with the board that shows its hand's point
// and the banner of a special hand. The special hand's cards lie at `specialAt`, from the photo's
// centre, where the banner settles over them; the burst that brings the banner in plays there too.
// The board is placed by the table beside the hand.
import QtQuick
import Kit
import "../GameBase/TurnTable"

TurnSeatView {
    id: seat

    property point specialAt: Qt.point(0, 120)

    Rectangle {
        objectName: "PointBoard"
        x: (seat.width - width) / 2
        y: (seat.height - height) / 2
        z: 6
        width: 72
        height: 44
        radius: 12
        visible: false
        color: "#e6181f4a"
        border.color: Theme.gold
        border.width: 2

        Label {
            objectName: "LbPoint"
            anchors.fill: parent
            size: 24
            bold: true
            color: Theme.amount
        }
    }
    Rectangle {
        objectName: "SpecialCard"
        x: seat.width / 2 + seat.specialAt.x - width / 2
        y: seat.height / 2 - seat.specialAt.y - height / 2
        z: 8
        width: 176
        height: 40
        radius: 20
        visible: false
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffe08a" }
            GradientStop { position: 1; color: "#f5b82e" }
        }
        border.color: "#8a5a00"
        border.width: 2

        Label {
            objectName: "SpecialName"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            size: 20
            bold: true
            color: "#3a2405"
        }
    }
    Item {
        objectName: "SpecialEffect"
        x: seat.width / 2 + seat.specialAt.x - width / 2
        y: seat.height / 2 - seat.specialAt.y - height / 2
        z: 9
        width: 240
        height: 96
        visible: false

        // It bursts over the cards for a moment.
        readonly property bool mayOverlap: true

        Particles {
            objectName: "StarEffect"
            anchors.centerIn: parent
            width: 240
            height: 240
        }
        Label {
            objectName: "LbSpecial"
            anchors.fill: parent
            size: 34
            bold: true
            color: Theme.gold
            style: Text.Outline
            styleColor: "#5a2a00"
        }
    }
}
