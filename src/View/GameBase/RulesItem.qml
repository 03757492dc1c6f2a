// One rule of a rules sheet's fold list: the heading with its arrow, over the text that unfolds
// below it at a tap.
import QtQuick
import Kit

Tappable {
    property alias heading: title.caption
    property alias text: body.caption

    width: parent.width
    height: 48

    Rectangle {
        objectName: "DescBack"
        y: 30
        width: parent.width
        height: body.height + 55
        radius: 12
        color: Theme.row
    }
    Rectangle {
        width: parent.width
        height: 48
        radius: 14
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2
    }
    Sprite {
        objectName: "Arrow"
        x: 10
        y: 7
        width: 34
        height: 34
        atlas: "rules"
        sprite: "btn_close"
    }
    Label {
        id: title
        x: 56
        width: parent.width - 72
        height: 48
        size: 23
        bold: true
        alignLeft: true
        color: Theme.amount
    }
    Label {
        id: body
        objectName: "DescLabel"
        x: 24
        y: 60
        width: parent.width - 48
        height: implicitHeight
        size: 20
        wrap: true
        fontSizeMode: Text.FixedSize
        verticalAlignment: Text.AlignTop
        alignLeft: true
    }
}
