// A seat as every game shows it. Its centre is the photo's; below lies a plate with the name and
// room for one more line, `plateLine`. Children show only while a player sits here.
//
// A `faceless` seat shows nothing and takes no tap, where a figure of the scene stands in for it. A
// `leaving` one keeps its photo while that fades out.
import QtQuick
import Host
import Kit

Item {
    id: seat

    property bool occupied: false
    // The player's own seat, that nothing of the table may cover.
    property bool own: false
    property bool faceless: false
    property bool leaving: false
    // Where the seat's centre stands on the stage.
    property point at
    // The side of the photo on which the worn gift lies: -1 left, 1 right.
    property int giftSide: -1
    property real giftReach: 60
    // How far a VIP's entrance ribbon rises above the photo, and whether it lies over the photo.
    property real entryRise: 34
    property bool entryOverPhoto: false
    // Where the plate lies: 0 below the photo, -1 left of it, 1 right of it.
    property int plateSide: 0
    default property alias content: taken.data
    property alias plateLine: line.data

    x: at.x - width / 2
    y: at.y - height / 2
    width: 84
    height: 84

    TouchArea {
        readonly property bool beside: seat.occupied && seat.plateSide !== 0

        visible: !seat.faceless
        x: beside ? Math.min(0, plate.x) : 0
        width: beside ? parent.width + plate.width + 4 : parent.width
        height: seat.occupied && !beside ? plate.y + plate.height : parent.height
    }
    Rectangle {
        objectName: "SpaceSeat"
        anchors.centerIn: parent
        width: 76
        height: 76
        radius: 38
        visible: !seat.occupied && !seat.faceless
        color: "#c00f1533"
        border.color: Theme.muted
        border.width: 2

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 9
            name: "event_seat"
            color: Theme.muted
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 56
            size: 16
            color: Theme.muted
            caption: _txt("Sit")
        }
    }

    Item {
        id: taken
        anchors.fill: parent
        visible: (seat.occupied || seat.leaving) && !seat.faceless

        // The plate and the name are no part of the figure, so that they stay readable when it dims.
        Rectangle {
            id: plate
            visible: seat.occupied
            x: seat.plateSide === 0 ? (parent.width - width) / 2
                                    : seat.plateSide < 0 ? -width - 4 : parent.width + 4
            y: seat.plateSide === 0 ? 82 : (parent.height - height) / 2
            width: 132
            height: 52
            radius: 11
            color: "#ec0b1026"
            border.color: Theme.line

            Label {
                objectName: "PlayerName"
                x: 6
                y: 2
                width: 120
                height: 27
                size: 18
                mayElide: true
            }
        }
        Item {
            objectName: "Figure"
            anchors.fill: parent

            Photo {
                objectName: "PlayerPhoto"
                anchors.centerIn: parent
            }
            Item {
                id: line
                visible: seat.occupied
                x: plate.x + 6
                y: plate.y + 25
                width: 120
                height: 25
            }
        }
        Sprite {
            objectName: "IconGift"
            x: (parent.width - width) / 2 + seat.giftSide * seat.giftReach
            y: (parent.height - height) / 2 + 12
            z: 2
            width: 44
            height: 44
            atlas: "gifts"
            sprite: "gift_default"

            TouchArea {
                anchors.centerIn: parent
                width: Theme.touch
                height: Theme.touch
            }
        }
        Sprite {
            objectName: "IconShielding"
            x: -2
            y: -2
            z: 2
            width: 28
            height: 28
            visible: false
            atlas: "table"
            sprite: "shielding"
        }
    }
}
