// The totals over one bet area: all bets at the top, and at the bottom, below the chips, the
// player's own and his result.
import QtQuick
import Kit

Item {
    width: 232
    height: 256

    Label {
        objectName: "AllNumber"
        x: 0
        y: 4
        width: parent.width
        height: 28
        size: 22
        bold: false
        color: "#5af8c8"
    }
    Label {
        objectName: "MyNumber"
        x: 0
        y: 204
        width: parent.width
        height: 24
        size: 19
        color: Theme.amount
    }
    Label {
        objectName: "MyAccount"
        x: 6
        y: 228
        width: parent.width - 12
        height: 24
        size: 19
    }
}
