// The recharge rebate: five tiers above the day's total.
import QtQuick
import Kit

DialogFrame {
    id: view

    // A tier's place on the bar.
    component Mark: Item {
        id: mark

        property alias caption: amount.caption
        property real anchor: 0
        property bool highlighted: false

        x: parent.width * anchor
        visible: false

        Rectangle {
            x: -1
            y: 26
            width: 2
            height: 8
            color: amount.color
        }
        Label {
            id: amount
            x: -width / 2
            y: 34
            width: 146
            size: 19
            bold: mark.highlighted
            color: mark.highlighted ? Theme.amount : Theme.muted
        }
    }

    windowWidth: 1112
    windowHeight: 620

    header: [
        Sprite {
            objectName: "Title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30
            width: 560
            height: 112
            atlas: "rebate"
        },
        IconButton {
            objectName: "BtnHelp"
            x: 16
            y: 14
            icon: "help_outline"
        }
    ]

    Label {
        objectName: "LbPeriod"
        width: parent.width
        height: 32
        size: 22
        color: Theme.muted
    }
    Rows {
        objectName: "Tiers"
        y: 48
        columns: 5
        spacing: 16
        row: RechargeTierCard {}
    }
    Panel {
        y: 404
        width: parent.width
        height: 102
        sunken: true

        Label {
            objectName: "LbTotal"
            x: 14
            y: 10
            width: 190
            height: 82
            size: 22
            bold: true
            wrap: true
            color: Theme.amount
        }
        ProgressBar {
            id: bar
            objectName: "Bar"
            x: 220
            y: 22
            width: 764
            height: 24

            Mark { objectName: "Mark_1" }
            Mark { objectName: "Mark_2" }
            Mark { objectName: "Mark_3" }
            Mark { objectName: "Mark_4" }
            Mark { objectName: "Mark_5" }
            Coin {
                objectName: "Knob"
                anchors.verticalCenter: parent.verticalCenter
                x: bar.width * bar.value - width / 2
                size: 36
                visible: bar.value > 0
            }
        }
    }
    Spinner {
        objectName: "Loading"
        anchors.centerIn: parent
    }
    HelpSheet {
        parent: view
        windowWidth: 960
        windowHeight: 560
    }
}
