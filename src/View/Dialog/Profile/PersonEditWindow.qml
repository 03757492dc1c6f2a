// The window in which players change their own name and sex.
import QtQuick
import Kit

Blocker {
    color: Theme.shade

    Panel {
        anchors.centerIn: parent
        width: 660
        height: 430
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2

        IconButton {
            objectName: "BtnEditBack"
            x: 16
            y: 14
            icon: "arrow_back"
        }
        Label {
            x: 90
            y: 14
            width: parent.width - 180
            height: 58
            size: 34
            bold: true
            color: Theme.amount
            caption: _txt("Edit profile")
        }
        Label {
            x: 40
            y: 104
            width: 130
            height: 56
            alignLeft: true
            color: Theme.muted
            caption: _txt("Name")
        }
        Input {
            objectName: "InputName"
            x: 180
            y: 104
            width: 440
            maximumLength: 30
            placeholderText: _txt("Your name")
        }
        Label {
            x: 40
            y: 190
            width: 130
            height: 64
            alignLeft: true
            color: Theme.muted
            caption: _txt("Sex")
        }
        Tab {
            objectName: "SexMale"
            x: 180
            y: 190
            width: 212
            caption: _txt("Male")
        }
        Tab {
            objectName: "SexFemale"
            x: 408
            y: 190
            width: 212
            caption: _txt("Female")
        }
        Button {
            objectName: "BtnSave"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 100
            width: 260
            look: "go"
            caption: _txt("Save")
        }
    }
}
