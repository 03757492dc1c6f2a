// The transfer tab: the cash, the friend who will be paid, and the fee.
import QtQuick
import Kit

Item {
    width: 434
    height: 494

    BankBalance { objectName: "Cash" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        spacing: 8

        Icon { y: 14; name: "arrow_downward"; color: Theme.go }
        Label { height: 60; bold: true; caption: _txt("Send to") }
    }
    Tappable {
        objectName: "BtnFriend"
        y: 156
        width: parent.width
        height: 104

        Panel {
            anchors.fill: parent
            border.color: Theme.line
            border.width: 2
        }
        Icon {
            x: 26
            y: 26
            visible: !photo.visible
            name: "person_add"
            size: 52
            color: Theme.muted
        }
        Photo { id: photo; objectName: "Photo"; x: 14; y: 14 }
        Label {
            objectName: "LbFriend"
            anchors.fill: parent
            anchors.leftMargin: 104
            anchors.rightMargin: 56
            size: 28
            bold: true
            alignLeft: true
            mayElide: true
        }
        Icon { x: 382; y: 32; name: "chevron_right"; size: 40; color: Theme.muted }
    }
    Panel {
        objectName: "FeeLine"
        y: 284
        width: parent.width
        height: Theme.touch
        color: Theme.cream

        Label {
            objectName: "LbFee"
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            bold: true
        }
    }
    IconButton {
        objectName: "BtnHelp"
        y: parent.height - height - 4
        width: 68
        height: 68
        icon: "help_outline"
        color: Theme.row
    }
    Button {
        objectName: "BtnTransfer"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 352
        height: 74
        size: 28
        caption: _txt("Transfer")
    }
}
