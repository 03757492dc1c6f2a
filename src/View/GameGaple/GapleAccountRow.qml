// One player's line on the domino table's result: photo, name and change of money, the winner's end
// type or a loser's loss as a formula, and the tiles left in the hand with their pips.
import QtQuick
import Kit

Item {
    id: row

    property bool winner: false

    width: 992
    height: 106
    visible: false

    Sprite {
        anchors.fill: parent
        atlas: "turntable"
        sprite: row.winner ? "accout_winbg" : "accout_losebg"
    }
    Photo {
        objectName: "PlayerPhoto"
        x: 16
        y: (parent.height - height) / 2
        size: 80
    }
    Sprite {
        objectName: "win_icon"
        x: 4
        y: 2
        width: 40
        height: 40
        visible: false
        atlas: "turntable"
        sprite: "win_crown"
    }
    Label {
        objectName: "PlayerName"
        x: 110
        y: 14
        width: 190
        height: 36
        size: 22
        bold: true
        alignLeft: true
        mayElide: true
        color: row.winner ? Qt.rgba(1, 1, 1, 1) : Qt.rgba(179 / 255, 95 / 255, 58 / 255, 1)
        style: Text.Outline
        styleColor: row.winner ? Qt.rgba(135 / 255, 11 / 255, 11 / 255, 1) : Qt.rgba(1, 1, 1, 1)
    }
    Label {
        objectName: "money"
        x: 110
        y: 54
        width: 190
        height: 36
        size: 24
        bold: true
        alignLeft: true
        color: row.winner ? Qt.rgba(1, 54 / 255, 21 / 255, 1) : Qt.rgba(93 / 255, 192 / 255, 50 / 255, 1)
        style: row.winner ? Text.Outline : Text.Normal
        styleColor: "#fffaf0"
    }
    Rectangle {
        objectName: "cardtypebg"
        x: 312
        y: (parent.height - height) / 2
        width: 176
        height: 48
        radius: 24
        visible: false
        color: "#b3260f"
        border.color: Theme.trim
        border.width: 2

        Label {
            objectName: "Label"
            x: 10
            width: parent.width - 20
            height: parent.height
            size: 22
            bold: true
            color: "#fff4c2"
        }
    }
    Label {
        objectName: "LbLoseDetail"
        x: 312
        y: (parent.height - height) / 2
        width: 176
        height: 44
        size: 20
        visible: false
        color: "#6b3a1f"
    }
    Item {
        objectName: "cardlist"
        x: 500
        width: 484
        height: parent.height

        Item {
            objectName: "numberbg"
            x: 0
            y: (parent.height - height) / 2
            width: 56
            height: 56

            Sprite {
                anchors.fill: parent
                atlas: "turntable"
                sprite: row.winner ? "win_numberbg" : "los_numberbg"
            }
            Label {
                objectName: "Label"
                anchors.fill: parent
                size: 24
                bold: true
                color: row.winner ? Qt.rgba(1, 1, 1, 1) : Qt.rgba(200 / 255, 101 / 255, 101 / 255, 1)
            }
        }
        // The tiles stand from 20 right of this point, 55 apart.
        Item {
            objectName: "cardbgroot"
            x: 80
            y: parent.height / 2
        }
    }
}
