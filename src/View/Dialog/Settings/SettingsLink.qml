// One of the settings' buttons that lead elsewhere: a plate with a glyph and its caption.
import QtQuick
import Kit

Tappable {
    property alias icon: glyph.name
    property alias caption: label.caption
    property alias iconName: glyph.objectName
    property alias labelName: label.objectName

    width: 260
    height: 84

    Panel {
        anchors.fill: parent
        color: "#34407f"
        border.color: Theme.line
    }
    Icon {
        id: glyph
        anchors.verticalCenter: parent.verticalCenter
        x: 20
        size: 36
        color: Theme.amount
    }
    Label {
        id: label
        x: 68
        width: parent.width - x - 14
        height: parent.height
        bold: true
        alignLeft: true
    }
}
