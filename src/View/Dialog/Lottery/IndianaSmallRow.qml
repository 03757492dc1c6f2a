// A prize of the hall's third section, six to a page: its issue and how many of its lucky codes
// are sold, without countdowns.
import QtQuick
import Kit

IndianaRow {
    component Part: Item {
        x: 278
        y: 42
        width: 104
        height: 42
        visible: false
    }
    component Note: Label {
        anchors.fill: parent
        size: 18
        color: Theme.muted
    }

    width: 400
    height: 92
    perPage: 6
    rowGap: 6

    IndianaPrize {
        x: 10
        y: 14
        size: 64
    }
    Label {
        objectName: "LbTitle"
        x: 86
        y: 6
        width: 190
        height: 32
        size: 21
        bold: true
        alignLeft: true
        color: Theme.amount
    }
    Label {
        objectName: "LbIssue"
        x: 286
        y: 6
        width: 96
        height: 32
        size: 16
        alignRight: true
        color: Theme.muted
    }
    Label {
        x: 86
        y: 46
        width: 62
        height: 34
        size: 16
        alignLeft: true
        caption: _txt("Sold")
        color: Theme.muted
    }
    Label {
        objectName: "LbSold"
        x: 148
        y: 46
        width: 64
        height: 34
        size: 20
        bold: true
        alignRight: true
        color: Theme.amount
    }
    Label {
        objectName: "LbTotal"
        x: 214
        y: 46
        width: 66
        height: 34
        size: 18
        alignLeft: true
        color: Theme.muted
    }
    Part {
        objectName: "Preheat"
        visible: true

        Note { caption: _txt("Coming soon") }
    }
    Part {
        objectName: "Open"

        IndianaPrice {
            anchors.fill: parent
        }
    }
    Part {
        objectName: "Wait"

        Note { caption: _txt("Drawing soon") }
    }
    Part {
        objectName: "Show"

        Label {
            objectName: "LbCode"
            anchors.fill: parent
            size: 22
            bold: true
            color: Theme.gold
        }
    }
}
