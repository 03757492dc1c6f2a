// One hand of a banker hall: code lays the tiles or cards around its centre, and shows the points
// below them or the hand's special picture.
import QtQuick
import Kit

Item {
    id: hand

    property point at
    // The banker's hand is drawn larger.
    property bool banker: false

    x: at.x
    y: at.y

    Item {
        objectName: "PokerPointer"
    }
    Rectangle {
        objectName: "PokerScore"

        readonly property bool mayOverlap: true

        anchors.horizontalCenter: parent.horizontalCenter
        // An area's hand has little room between its tiles and its bets: a slimmer plate there.
        y: hand.banker ? 52 : 35
        z: 50
        width: 124
        height: hand.banker ? 34 : 27
        radius: height / 2
        visible: false
        color: Theme.shade
        border.color: Theme.line

        Label {
            objectName: "PointWin"
            anchors.fill: parent
            anchors.margins: hand.banker ? 4 : 2
            size: hand.banker ? 22 : 20
            bold: true
            color: Theme.amount
        }
        Label {
            objectName: "PointLose"
            anchors.fill: parent
            anchors.margins: hand.banker ? 4 : 2
            size: hand.banker ? 22 : 20
            bold: true
            color: Theme.muted
        }
    }
    Sprite {
        objectName: "Special"

        readonly property bool mayOverlap: true

        anchors.horizontalCenter: parent.horizontalCenter
        y: hand.banker ? 50 : 12
        z: 50
        width: 160
        height: 50
        atlas: "bankerhall"
        visible: false

        SpriteAnimation {
            objectName: "SpecialEffect"
            anchors.centerIn: parent
            width: parent.width * 1.3
            height: parent.height * 1.6
            atlas: "bankerhall"
            frames: ["SpecialCard_1", "SpecialCard_2", "SpecialCard_3", "SpecialCard_4"]
            seconds: 0.8
            visible: false
        }
    }
}
