// A promotion's page of rules. It spans the stage, so its parent is the dialog's root.
import QtQuick
import Kit

Popup {
    objectName: "Help"
    visible: false
    windowWidth: 860
    windowHeight: 360

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Theme.cream
        border.color: Theme.trim
        border.width: 3
    }
    Label {
        y: 16
        width: parent.width
        height: 52
        caption: _txt("Rules")
        size: 32
        bold: true
        color: Theme.ink
    }
    Label {
        objectName: "LbHelp"
        anchors.fill: parent
        anchors.margins: 40
        anchors.topMargin: 76
        anchors.bottomMargin: 60
        wrap: true
        alignLeft: true
        color: Theme.ink
    }
    Label {
        y: parent.height - 50
        width: parent.width
        caption: _txt("Tap to continue")
        size: 20
        color: "#8a7550"
    }
}
