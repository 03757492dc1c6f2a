// The carry-in box: a slider between the room's least and largest carry.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Take gold to the table")
    windowWidth: 760
    windowHeight: 540

    Label {
        objectName: "LbMoney"
        width: parent.width
        height: 36
        color: Theme.muted
    }
    Panel {
        y: 46
        width: parent.width
        height: 222
        sunken: true

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            spacing: 14

            Coin {
                anchors.verticalCenter: parent.verticalCenter
                size: 48
            }
            Label {
                objectName: "LbCarry"
                height: 72
                size: 48
                bold: true
                color: Theme.amount
            }
        }
        Slider {
            objectName: "CarrySlider"
            x: 20
            y: 98
            width: parent.width - 40
        }
        Label {
            objectName: "LbMin"
            x: 28
            y: 164
            width: 320
            height: 38
            size: 22
            alignLeft: true
        }
        Label {
            objectName: "LbMax"
            x: 364
            y: 164
            width: 320
            height: 38
            size: 22
            alignRight: true
        }
    }
    Toggle {
        objectName: "AutoBuying"
        y: 280
        width: parent.width
        caption: _txt("Top up automatically when my gold runs out")
    }
    Button {
        objectName: "BtnPay"
        y: 354
        width: 346
        height: 70
        size: 26
        caption: _txt("Buy gold")
    }
    Button {
        objectName: "BtnSitdown"
        x: 366
        y: 354
        width: 346
        height: 70
        size: 26
        look: "go"
        caption: _txt("Sit down")
    }
}
