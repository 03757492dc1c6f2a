// The standard dialog: panel, title "LbTitle" and "BtnClose". Children go into the body below the
// title, which is 48 narrower and 114 lower than the window.
import QtQuick
import Kit

Popup {
    id: frame

    default property alias body: body.data
    property alias title: title.caption
    property alias hasCloseButton: close.visible
    // Items for the title bar, such as a help button, placed against the whole window.
    property alias header: header.data

    content: [
        Blocker {
            radius: 26
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        },
        Label {
            id: title
            objectName: "LbTitle"
            x: 90
            y: 14
            width: parent.width - 180
            height: 58
            size: 34
            bold: true
            color: Theme.amount
        },
        Item {
            id: body
            anchors.fill: parent
            anchors.margins: 24
            anchors.topMargin: 90
        },
        Item {
            id: header
            anchors.fill: parent
        },
        IconButton {
            id: close
            objectName: "BtnClose"
            x: parent.width - width - 16
            y: 14
            icon: "close"
        }
    ]
}
