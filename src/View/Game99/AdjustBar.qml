// The adjust phase's countdown and confirm button.
import QtQuick
import Kit
import "../GameBase"

WaitBar {
    objectName: "WaitAdjust"
    indent: 60
    caption: _txt("Arrange your two pairs")
    buttonName: "BtnSure"
    buttonCaption: _txt("Done")

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: 58
        height: 58
        radius: 29
        color: Theme.well
        border.color: Theme.gold
        border.width: 3

        Label {
            objectName: "CountDown"
            anchors.fill: parent
            anchors.margins: 6
            size: 28
            bold: true
            color: Theme.amount
        }
    }
}
