// The bar that says the server plays the player's turns, with the button that takes them back.
// It covers what lies under it, so that nothing below takes a tap meanwhile. The button stands at
// the bar's left end, clear of the lines that the own seat at the bottom right says.
import QtQuick
import Kit

Panel {
    objectName: "Hosting"
    x: 640 - width / 2
    width: 500
    height: 80
    visible: false
    color: Theme.panel
    border.color: Theme.trim

    Blocker {}
    Label {
        x: 240
        width: parent.width - x - 20
        height: parent.height
        size: 22
        alignLeft: true
        caption: _txt("Auto-play is on")
    }
    Button {
        objectName: "BtnHostingCancel"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        caption: _txt("I'm back")
    }
}
