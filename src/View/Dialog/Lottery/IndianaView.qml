// The lottery hall: three sections of prizes shown together, each a strip that turns by pages;
// the player's gold with a way to the store, the own lucky codes and the rules.
import QtQuick
import Host
import Kit

DialogFrame {
    id: frame

    title: _txt("Lucky draw")
    windowWidth: 1240
    windowHeight: 700

    header: [
        Rectangle {
            x: 24
            y: 16
            width: 300
            height: 56
            radius: height / 2
            color: Theme.night
            border.color: Theme.line

            Coin {
                x: 11
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "LbGold"
                x: 50
                width: parent.width - 110
                height: parent.height
                size: 26
                bold: true
                alignLeft: true
                color: Theme.amount
            }
            IconButton {
                objectName: "BtnAddGold"
                x: parent.width - width
                y: 0
                width: 56
                height: 56
                icon: "add"
                color: Theme.go
                iconColor: "white"
            }
        },
        IconButton {
            objectName: "BtnHelp"
            x: parent.width - 236
            y: 14
            icon: "help_outline"
        },
        IconButton {
            objectName: "BtnRecord"
            x: parent.width - 160
            y: 14
            icon: "history"

            RedDot { objectName: "RedDot" }
        }
    ]

    IndianaSection {
        objectName: "Tab_1"
        width: 360
        page: false
        row: IndianaBigRow {}
    }
    IndianaSection {
        objectName: "Tab_2"
        x: 376
        width: 400
        page: false
        row: IndianaMidRow {}
    }
    IndianaSection {
        objectName: "Tab_3"
        x: 792
        width: 400
        page: false
        row: IndianaSmallRow {}
    }
    IndianaHelp { parent: frame }
    Spinner {
        objectName: "Loading"
        anchors.centerIn: parent
        visible: false
    }
}
