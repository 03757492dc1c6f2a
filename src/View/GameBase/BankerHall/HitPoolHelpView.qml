// The hit pool's page: its rules with the fee and the share, the payout ratios and the last winners.
import QtQuick
import Kit

Item {
    width: 940
    height: 430

    Label {
        id: instructions
        objectName: "instructions"
        x: 10
        y: 6
        width: 470
        height: 300
        size: 22
        wrap: true
        alignLeft: true
        verticalAlignment: Text.AlignTop
        caption: ""
    }
    Row {
        objectName: "proportRoot"
        x: 10
        y: Math.min(340, instructions.y + instructions.contentHeight + 20)
        spacing: 14

        PoolRatio { objectName: "proportion1" }
        PoolRatio { objectName: "proportion2" }
        PoolRatio { objectName: "proportion3" }
        PoolRatio { objectName: "proportion4" }
    }
    Item {
        objectName: "hitSpritRoot"
        x: 520
        width: 420
        height: parent.height

        Label {
            width: parent.width
            height: 40
            size: 24
            bold: true
            color: Theme.amount
            caption: _txt("Last winners")
        }
        Label {
            objectName: "notRecord"
            y: 50
            width: parent.width
            height: 300
            size: 22
            color: Theme.muted
            caption: _txt("No one has won the pool yet")
        }
        Column {
            objectName: "historyRoot"
            y: 50
            spacing: 8

            PoolWinnerRow { objectName: "history_sp1" }
            PoolWinnerRow { objectName: "history_sp2" }
            PoolWinnerRow { objectName: "history_sp3" }
            PoolWinnerRow { objectName: "history_sp4" }
        }
    }
}
