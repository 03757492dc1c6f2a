// The bar that says the server plays the player's turns, with the button that takes them back.
// It covers what lies under it, so that nothing below takes a tap meanwhile.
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
        x: 20
        width: parent.width - 250
        height: parent.height
        size: 22
        alignLeft: true
        caption: _txt("Auto-play is on")
    }
    Button {
        objectName: "BtnHostingCancel"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        caption: _txt("I'm back")
    }
}
