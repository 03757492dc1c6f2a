// The struck-out base gold of an offer, and how much more it gives.
import QtQuick
import Kit

Row {
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 18

    Label {
        objectName: "DeletedLabel"
        height: 48
        size: 32
        font.strikeout: true
        color: Theme.muted
    }
    Rectangle {
        property alias caption: percent.caption

        objectName: "MultipleLabel"
        width: words.width + 40
        height: 48
        radius: height / 2
        color: Theme.alert

        Row {
            id: words
            anchors.centerIn: parent
            spacing: 8

            Label { height: 48; size: 22; bold: true; caption: _txt("Bonus") }
            Label { id: percent; height: 48; size: 28; bold: true }
        }
    }
}
