// The bank's main window: the total, the four tabs, and the amount pad that two of them share.
import QtQuick
import Kit

DialogFrame {
    title: _txt("银行")
    windowWidth: 1120
    windowHeight: 640
    header: Panel {
        x: 24
        y: 22
        width: 380
        height: 46
        radius: height / 2
        color: Theme.cream

        Coin { x: 8; y: 7 }
        Label {
            objectName: "LbTotal"
            anchors.fill: parent
            anchors.leftMargin: 50
            anchors.rightMargin: 14
            size: 22
            bold: true
            alignLeft: true
        }
    }

    Column {
        spacing: 10

        Tab { objectName: "TabSafeBox"; caption: _txt("Safe box") }
        Tab { objectName: "TabTransfer"; caption: _txt("Transfer") }
        Tab { objectName: "TabRecords"; caption: _txt("Records") }
        Tab { objectName: "TabPassword"; caption: _txt("Password") }
    }
    Emoji {
        x: 25
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        size: 140
        text: "🏦"
    }
    Panel {
        anchors.fill: parent
        anchors.leftMargin: 206
        sunken: true

        Item {
            anchors.fill: parent
            anchors.margins: 16

            BankSafeBoxPanel { objectName: "SafeBoxPanel" }
            BankTransferPanel { objectName: "TransferPanel" }
            BankRecordsPanel { objectName: "RecordsPanel" }
            BankPasswordPanel { objectName: "PasswordPanel" }
            Column {
                objectName: "AmountPad"
                anchors.right: parent.right
                spacing: 14

                Panel {
                    width: 380
                    height: 80
                    color: Theme.night
                    border.color: Theme.gold
                    border.width: 2

                    Coin { x: 16; y: 20; size: 40 }
                    Label {
                        objectName: "LbAmount"
                        anchors.fill: parent
                        anchors.leftMargin: 66
                        anchors.rightMargin: 18
                        size: 38
                        bold: true
                        alignRight: true
                        color: Theme.amount
                    }
                }
                BankKeypad { objectName: "AmountKeys" }
            }
        }
    }
}
