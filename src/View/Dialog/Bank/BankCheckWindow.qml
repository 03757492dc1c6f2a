// Asks for the six digits of the bank password.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Enter your bank password")
    windowWidth: 640
    windowHeight: 640

    Row {
        objectName: "Slots"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Repeater {
            model: 6

            Panel {
                required property int index

                objectName: "Slot" + (index + 1)
                width: 70
                height: 78
                sunken: true

                Icon {
                    id: star
                    objectName: "Star"
                    anchors.centerIn: parent
                    visible: false
                    name: "star"
                    size: 44
                    color: Theme.amount
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 56
                    width: 34
                    height: 4
                    radius: 2
                    visible: !star.visible
                    color: Theme.line
                }
            }
        }
    }
    BankKeypad {
        objectName: "CheckKeys"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 98
        width: 480
        height: 364
    }
    Tappable {
        objectName: "BtnForgot"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 360
        height: Theme.touch

        Label {
            anchors.fill: parent
            size: 22
            color: Theme.muted
            font.underline: true
            caption: _txt("Forgot your password?")
        }
    }
}
