// One entry of the lottery records: the item and issue, the player's codes that unfold beneath,
// and what can be done with it: buy more, wait for the draw, or claim the prize.
import QtQuick
import Kit

Item {
    width: 940
    height: 70

    Panel {
        objectName: "Bg"
        anchors.fill: parent
        color: Theme.row
    }
    Rectangle {
        objectName: "Highlight"
        anchors.fill: parent
        radius: 14
        color: "transparent"
        border.color: Theme.gold
        border.width: 3
        visible: false
    }
    Label {
        objectName: "LbTitle"
        x: 18
        y: 7
        width: 420
        height: 56
        size: 22
        bold: true
        color: Theme.amount
        alignLeft: true
        mayElide: true
    }
    Button {
        objectName: "BtnCodes"
        x: 450
        y: 7
        width: 220
        height: 56
        size: 20
        look: "plain"
        caption: _txt("My lucky codes")
    }
    Button {
        objectName: "continueChange_btn"
        x: parent.width - width - 14
        y: 7
        width: 230
        height: 56
        size: 20
        look: "go"
        caption: _txt("Buy more")
        visible: false
    }
    Label {
        objectName: "waitReward_btn"
        x: parent.width - width - 14
        y: 7
        width: 230
        height: 56
        size: 20
        color: Theme.muted
        caption: _txt("Draw soon")
        visible: false
    }
    Button {
        objectName: "BtnAward"
        x: parent.width - width - 14
        y: 7
        width: 230
        height: 56
        size: 20
        look: "gold"
        visible: false
    }
    Column {
        objectName: "Codes"
        x: 18
        y: 74
        width: parent.width - 36
        spacing: 4
        visible: false

        Label {
            objectName: "LbWinning"
            width: parent.width
            height: 30
            size: 19
            color: Theme.muted
            alignLeft: true
            caption: _txt("Winning codes")
        }
        Rows {
            objectName: "WinCodes"
            columns: 4
            spacing: 4
            row: IndianaRecordCode {}
        }
        Label {
            objectName: "LbMine"
            width: parent.width
            height: 30
            size: 19
            color: Theme.muted
            alignLeft: true
            caption: _txt("Your codes")
        }
        Rows {
            objectName: "MyCodes"
            columns: 4
            spacing: 4
            row: IndianaRecordCode {}
        }
    }
}
