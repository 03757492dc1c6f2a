// A share of a hit-pool payout, rising in a bubble.
import QtQuick
import Kit

Rectangle {
    // It rises for a moment over whatever lies above its seat.
    readonly property bool mayOverlap: true

    anchors.horizontalCenter: parent.horizontalCenter
    z: 21
    visible: false
    width: label.implicitWidth + 28
    height: 36
    radius: 18
    color: "#e6b3261e"
    border.color: Theme.amount
    border.width: 2

    Label {
        id: label
        objectName: "hitLable"
        anchors.centerIn: parent
        size: 20
        bold: true
        color: Theme.amount
    }
}
