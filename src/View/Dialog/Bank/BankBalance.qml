// The cash or the safe box, with what it holds.
import QtQuick
import Kit

Panel {
    width: 434
    height: 96

    Sprite { objectName: "Icon"; x: 18; y: 16; atlas: "bank" }
    Label {
        objectName: "LbName"
        x: 100
        y: 10
        width: 316
        height: 32
        size: 20
        alignLeft: true
        color: Theme.muted
    }
    Label {
        objectName: "LbBalance"
        x: 100
        y: 40
        width: 316
        height: 46
        size: 32
        bold: true
        alignLeft: true
        color: Theme.amount
    }
}
