// The claim form of a won prize: where it is to go, and the forms it may be taken in.
import QtQuick
import Kit

Item {
    id: form

    property real openness: 1

    Blocker {
        color: Theme.shade
        radius: 26
        opacity: Math.min(1, form.openness)
    }
    Item {
        anchors.centerIn: parent
        width: 860
        height: 528
        scale: form.openness

        Blocker {
            radius: 22
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Label {
            x: 90
            y: 14
            width: parent.width - 180
            height: 52
            size: 30
            bold: true
            color: Theme.amount
            caption: _txt("Claim your prize")
        }
        IconButton {
            objectName: "BtnFormClose"
            x: parent.width - width - 14
            y: 12
            icon: "close"
        }
        Rectangle {
            x: 40
            y: 76
            width: parent.width - 80
            height: 64
            radius: 12
            color: Theme.cream

            Label {
                objectName: "LbPrompt"
                anchors.fill: parent
                anchors.margins: 8
                size: 21
                wrap: true
            }
        }
        Grid {
            x: 40
            y: 158
            columns: 2
            rowSpacing: 12
            columnSpacing: 16

            Label {
                width: 170
                height: 56
                alignLeft: true
                color: Theme.muted
                caption: _txt("Name")
            }
            Input {
                objectName: "InputName"
                width: 594
                maximumLength: 40
                placeholderText: _txt("Your full name")
            }
            Label {
                width: 170
                height: 56
                alignLeft: true
                color: Theme.muted
                caption: _txt("Phone")
            }
            Input {
                objectName: "InputTelephone"
                width: 594
                digitsOnly: true
                maximumLength: 20
                placeholderText: _txt("Phone number")
            }
            Label {
                width: 170
                height: 56
                alignLeft: true
                color: Theme.muted
                caption: _txt("Address")
            }
            Input {
                objectName: "InputAddress"
                width: 594
                maximumLength: 120
                placeholderText: _txt("Where we send the prize")
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 380
            spacing: 24

            Column {
                spacing: 8

                Label {
                    width: 240
                    height: 34
                    size: 20
                    color: Theme.muted
                    caption: _txt("Take gold")
                }
                Button {
                    objectName: "BtnGold"
                    width: 240
                    height: 72
                    size: 22
                    enabled: false
                    caption: ""
                }
            }
            Column {
                spacing: 8

                Label {
                    width: 240
                    height: 34
                    size: 20
                    color: Theme.muted
                    caption: _txt("Take phone credit")
                }
                Button {
                    objectName: "BtnBill"
                    width: 240
                    height: 72
                    size: 22
                    enabled: false
                    caption: ""
                }
            }
            Column {
                spacing: 8

                Label {
                    width: 240
                    height: 34
                    size: 20
                    color: Theme.muted
                    caption: _txt("Take the prize")
                }
                Button {
                    objectName: "BtnReward"
                    width: 240
                    height: 72
                    size: 22
                    enabled: false
                    caption: _txt("Ship it to me")
                }
            }
        }
    }
}
