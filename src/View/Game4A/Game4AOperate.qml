// The player's own actions at the card-compare table: the choice buttons over the hand and the
// hosted-play bar.
import QtQuick
import Kit

FullView {
    objectName: "OperateControl"

    Panel {
        objectName: "Hosting"
        x: 390
        y: 478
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
}
