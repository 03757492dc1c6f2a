// The records tab, with a list for each of its two sides.
import QtQuick
import Kit

Item {
    width: 834
    height: 494

    Row {
        spacing: 10

        Tab { objectName: "TabSafeBoxRecords"; width: 412; caption: _txt("Safe box records") }
        Tab { objectName: "TabTransferRecords"; width: 412; caption: _txt("Transfer records") }
    }
    BankRecordList { objectName: "SafeBoxRecords"; y: 78 }
    BankRecordList { objectName: "TransferRecords"; y: 78 }
    Column {
        objectName: "NoRecords"
        y: 200
        spacing: 14

        Emoji { x: 369; size: 96; text: "🧾" }
        Label { width: 834; color: Theme.muted; caption: _txt("No records yet") }
    }
}
