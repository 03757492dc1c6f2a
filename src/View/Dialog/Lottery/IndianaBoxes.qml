// A countdown as three boxes: "Hour", "Minute" and "Second".
import QtQuick
import Kit

Row {
    property real box: 44

    spacing: 4

    component Box: Rectangle {
        width: parent.box
        height: parent.box
        radius: 8
        color: Theme.night
        border.color: Theme.line

        Label {
            objectName: "Label"
            anchors.fill: parent
            caption: "00"
            size: 24
            bold: true
            color: Theme.amount
        }
    }
    component Colon: Label {
        width: 8
        height: parent.box
        caption: ":"
        bold: true
        color: Theme.muted
    }

    Box { objectName: "Hour" }
    Colon {}
    Box { objectName: "Minute" }
    Colon {}
    Box { objectName: "Second" }
}
