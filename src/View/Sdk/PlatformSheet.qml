// Stands in for a screen of the phone's own. It is drawn unlike the game's dialogs on purpose.
import QtQuick
import Kit

Popup {
    id: sheet

    property bool simulated: true

    windowWidth: 720
    windowHeight: simulated ? 420 : 360

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: "#23262f"
        border.color: "#565b73"
        border.width: 2
    }
    Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        visible: sheet.simulated
        caption: _txt("Simulated: pick the outcome")
        size: 20
        color: Theme.gold
        textColor: Theme.ink
    }
    Label {
        id: title
        objectName: "LbTitle"
        x: 32
        y: sheet.simulated ? 76 : 24
        width: parent.width - 64
        height: 56
        size: 34
        bold: true
    }
    Label {
        objectName: "LbMessage"
        anchors.top: title.bottom
        anchors.bottom: buttons.top
        anchors.margins: 12
        x: 32
        width: parent.width - 64
        size: 26
        wrap: true
        mayElide: true
    }
    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        height: 64
        spacing: 20
        visible: sheet.simulated

        Button {
            objectName: "BtnCancel"
            caption: _txt("Cancel")
            look: "plain"
        }
        Button {
            objectName: "BtnFailure"
            caption: _txt("Failure")
            look: "stop"
        }
        Button {
            objectName: "BtnSuccess"
            caption: _txt("Success")
            look: "go"
        }
    }
    Button {
        objectName: "BtnDone"
        anchors.centerIn: buttons
        width: 340
        visible: !sheet.simulated
        caption: _txt("Back to the game")
        look: "blue"
    }
}
