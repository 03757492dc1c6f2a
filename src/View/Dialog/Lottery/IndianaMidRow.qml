// A prize of the hall's second section, four to a page: its issue, and its sale and draw
// countdowns in three boxes.
import QtQuick
import Kit

IndianaRow {
    component Caption: Label {
        objectName: "LbCaption"
        width: parent.width
        height: 26
        size: 18
        alignLeft: true
        color: Theme.muted
    }
    component Part: Item {
        x: 122
        y: 50
        width: 262
        height: 82
        visible: false
    }

    width: 400
    height: 140
    perPage: 4

    IndianaPrize {
        x: 12
        y: 22
        size: 96
    }
    Label {
        objectName: "LbTitle"
        x: 122
        y: 8
        width: 176
        height: 38
        size: 24
        bold: true
        alignLeft: true
        color: Theme.amount
    }
    Label {
        objectName: "LbIssue"
        x: 300
        y: 8
        width: 82
        height: 38
        size: 18
        alignRight: true
        color: Theme.muted
    }
    Part {
        objectName: "Preheat"

        Caption { caption: _txt("Sale starts in") }
        Label {
            objectName: "LbTime"
            y: 30
            width: parent.width
            height: 44
            size: 32
            bold: true
            alignLeft: true
            color: Theme.amount
        }
    }
    Part {
        objectName: "Open"

        Caption { caption: _txt("Sale ends in") }
        IndianaBoxes {
            objectName: "Boxes"
            y: 30
            box: 38
        }
        IndianaPrice {
            x: 150
            y: 30
            width: 112
            height: 44
        }
    }
    Part {
        objectName: "Wait"

        Caption { caption: _txt("Draw in") }
        IndianaBoxes {
            objectName: "Boxes"
            y: 30
            box: 40
        }
    }
    Part {
        objectName: "Show"

        Caption { caption: _txt("Winning code") }
        Label {
            objectName: "LbCode"
            y: 30
            width: parent.width
            height: 44
            size: 32
            bold: true
            alignLeft: true
            color: Theme.gold
        }
    }
}
