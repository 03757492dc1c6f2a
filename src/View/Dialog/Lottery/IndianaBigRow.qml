// The one prize on each page of the hall's first section: a large card with its countdown as
// one text.
import QtQuick
import Kit

IndianaRow {
    id: card

    component Caption: Label {
        objectName: "LbCaption"
        width: parent.width
        height: 34
        size: 22
        color: Theme.muted
    }
    component Time: Label {
        objectName: "LbTime"
        y: 38
        width: parent.width
        height: 64
        size: 50
        bold: true
        color: Theme.amount
    }
    component Part: Item {
        x: 16
        y: 320
        width: parent.width - 32
        height: 240
        visible: false
    }

    width: 360
    height: 586

    IndianaPrize {
        x: (parent.width - width) / 2
        y: 36
        size: 200
    }
    Label {
        objectName: "LbTitle"
        x: 16
        y: 254
        width: parent.width - 32
        height: 52
        size: 32
        bold: true
        color: Theme.amount
    }
    Part {
        objectName: "Preheat"

        Caption { caption: _txt("Sale starts in") }
        Time {}
    }
    Part {
        objectName: "Open"

        Caption { caption: _txt("Sale ends in") }
        Time {}
        IndianaPrice {
            y: 130
            width: parent.width
            height: 72
        }
    }
    Part {
        objectName: "Wait"

        Caption { caption: _txt("Draw in") }
        Time {}
    }
    Part {
        objectName: "Show"

        Caption { caption: _txt("Winning code") }
        Label {
            objectName: "LbCode"
            y: 38
            width: parent.width
            height: 64
            size: 46
            bold: true
            color: Theme.gold
        }
    }
}
