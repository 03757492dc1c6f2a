// The frame of a game's rules. Children go below the title.
import QtQuick
import Kit

Popup {
    id: sheet

    property alias title: heading.caption
    default property alias rules: body.data

    windowWidth: 1080
    windowHeight: 660
    content: Panel {
        objectName: "PokerDesc"
        anchors.fill: parent
        radius: 24
        color: Theme.panel
        border.color: Theme.trim
        border.width: 3

        Label {
            id: heading
            y: 12
            width: parent.width
            height: 52
            size: 32
            bold: true
            color: Theme.amount
        }
        Item {
            id: body
            anchors.fill: parent
            anchors.margins: 28
            anchors.topMargin: 72
            anchors.bottomMargin: 48
        }
        Label {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 46
            size: 18
            color: Theme.muted
            caption: _txt("Tap anywhere to close")
        }
    }
}
