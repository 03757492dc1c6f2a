// The safe-box tab: gold moves from the upper balance to the lower.
import QtQuick
import Kit

Item {
    width: 434
    height: 494

    Row {
        spacing: 10

        Tab { objectName: "TabDeposit"; width: 212; caption: _txt("存入") }
        Tab { objectName: "TabTake"; width: 212; caption: _txt("取出") }
    }
    BankBalance { objectName: "Source"; y: 94 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        spacing: 8

        Icon { y: 14; name: "arrow_downward"; color: Theme.go }
        Label { objectName: "LbVerb"; height: 60; bold: true }
    }
    BankBalance { objectName: "Target"; y: 250 }
    Label {
        objectName: "LbLimit"
        y: 354
        width: parent.width
        height: 58
        size: 20
        wrap: true
        color: Theme.muted
    }
    Button {
        objectName: "BtnMove"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 74
        size: 28
        caption: _txt("确定")
    }
}
