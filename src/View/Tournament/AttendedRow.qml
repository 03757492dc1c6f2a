// A past match. It grows by its details while they are unfolded, which moves the rows below.
import QtQuick
import Kit

Panel {
    id: match

    property bool unfolded: false

    component Cell: Label {
        height: 70
        size: 21
    }
    component Caption: Label {
        y: 8
        width: 200
        height: 32
        size: 18
        color: Theme.muted
    }
    component Value: Label {
        y: 40
        width: 200
        height: 38
        size: 21
    }

    height: unfolded ? 170 : 70

    Item {
        objectName: "msgRoot"
        width: parent.width
        height: 70

        Cell {
            objectName: "time"
            x: 10
            width: 200
            color: Theme.muted
        }
        Cell {
            objectName: "season"
            x: 220
            width: 280
            mayElide: true
        }
        Cell {
            objectName: "entryfee"
            x: 510
            width: 160
            color: Theme.amount
        }
        Cell {
            objectName: "ranking"
            x: 680
            width: 100
            size: 26
            bold: true
        }
        Sprite {
            objectName: "arrowBtn"
            x: parent.width - 70
            y: 5
            width: 60
            height: 60
            opacity: asking.visible ? 0 : 1
            atlas: "tournament"
        }
        Spinner {
            id: asking
            objectName: "Loading"
            x: parent.width - 60
            y: 15
            width: 40
            height: 40
            visible: false
        }
    }
    Panel {
        objectName: "details"
        x: 10
        y: 72
        width: parent.width - 20
        height: 88
        visible: match.unfolded
        color: Theme.panel

        Caption {
            x: 10
            caption: _txt("Started at")
        }
        Value {
            objectName: "time"
            x: 10
        }
        Caption {
            x: 220
            caption: _txt("奖励")
        }
        Value {
            objectName: "award"
            x: 220
            color: Theme.amount
        }
        Caption {
            x: 430
            caption: _txt("Final chips")
        }
        Value {
            objectName: "chip"
            x: 430
        }
        Caption {
            objectName: "rebuyLabel"
            x: 635
            caption: _txt("Rebuys")
        }
        Value {
            objectName: "rbeuy"
            x: 635
        }
    }
}
