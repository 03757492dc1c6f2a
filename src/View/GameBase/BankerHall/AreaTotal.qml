// The totals over one bet area: all bets at the top, the player's own below, and his result.
import QtQuick
import Kit

Item {
    width: 230
    height: 170

    Label {
        objectName: "AllNumber"
        x: 0
        y: 6
        width: parent.width
        height: 30
        size: 24
        bold: false
        color: "#5af8c8"
    }
    Label {
        objectName: "MyNumber"
        x: 0
        y: parent.height - 30
        width: parent.width
        height: 28
        size: 20
        color: Theme.amount
    }
    Label {
        objectName: "MyAccount"
        x: 0
        y: parent.height + 4
        width: parent.width
        height: 28
        size: 20
    }
}
