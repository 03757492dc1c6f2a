// A pooled chip with its value.
import QtQuick
import Kit

Sprite {
    id: chip

    property alias caption: number.caption

    atlas: "chips"
    width: 46
    height: 46

    Label {
        id: number
        objectName: "Number"
        anchors.centerIn: parent
        width: 32
        size: 14
        minimumPixelSize: 7
        bold: true
        color: ({ chip_1: "#005938", chip_2: "#0d2e85", chip_3: "#540dab",
                  chip_4: "#94121a", chip_5: "#1f222b", chip_6: "#d98000" })[chip.sprite] ?? Theme.ink
    }
}
