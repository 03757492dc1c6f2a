// One payout ratio of the hit pool.
import QtQuick
import Kit

Rectangle {

    property alias caption: label.caption

    width: 92
    height: 44
    radius: 22
    visible: false
    color: Theme.row
    border.color: Theme.gold

    Label {
        id: label
        objectName: "proport"
        anchors.fill: parent
        anchors.margins: 4
        size: 22
        bold: true
        color: Theme.amount
    }
}
