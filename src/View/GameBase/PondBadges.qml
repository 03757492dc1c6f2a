// The pot layer: a numbered badge for each pot of a payout.
import QtQuick
import Kit

FullView {
    objectName: "PondLayer"

    Repeater {
        model: 8

        Rectangle {
            required property int index

            objectName: `Pond_${index + 1}`
            width: 108
            height: 30
            radius: height / 2
            visible: false
            color: Theme.shade

            Rectangle {
                x: 3
                y: 3
                width: 24
                height: 24
                radius: 12
                color: Theme.gold

                Label {
                    objectName: "Num"
                    anchors.centerIn: parent
                    size: 16
                    bold: true
                    color: Theme.ink
                }
            }
            Label {
                objectName: "Money"
                anchors.fill: parent
                anchors.leftMargin: 28
                anchors.rightMargin: 6
                size: 18
                bold: true
                color: Theme.amount
            }
        }
    }
}
