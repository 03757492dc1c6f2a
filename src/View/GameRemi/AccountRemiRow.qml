// One player's line on the Remi table's result: photo, name and change of money, the running score
// before and after the hand, and the cards he revealed.
import QtQuick
import Kit

Item {
    id: row

    property bool own: false
    property bool winner: false

    width: 992
    height: 110
    visible: false

    Sprite {
        anchors.fill: parent
        atlas: "remiresult"
        sprite: row.own ? "account_playerbg2" : "account_playerbg1"
    }
    Photo {
        objectName: "PlayerPhoto"
        x: 18
        y: (parent.height - height) / 2
        size: 84
    }
    Sprite {
        x: 2
        y: 0
        width: 40
        height: 40
        visible: row.winner
        atlas: "turntable"
        sprite: "win_crown"
    }
    Label {
        objectName: "PlayerName"
        x: 116
        y: 12
        width: 200
        height: 38
        size: 22
        bold: true
        alignLeft: true
        mayElide: true
        color: row.own ? "#3a2405" : Theme.text
    }
    Label {
        objectName: "WinMoney"
        x: 116
        y: 56
        width: 200
        height: 40
        size: 26
        bold: true
        alignLeft: true
        color: row.own ? (row.winner ? "#8a1c0c" : "#3a2405") : (row.winner ? Theme.amount : Theme.muted)
    }
    // The score before the hand, on its plate, in the style of the seat's score.
    Label {
        id: before

        property bool gain: true

        objectName: "BeforeScore"
        x: 346
        y: (parent.height - height) / 2
        width: 120
        height: 48
        size: 24
        bold: true
        color: gain ? "#ffd47d" : "#d0d0d0"
        style: Text.Outline
        styleColor: gain ? Qt.rgba(0.61, 0.01, 0, 1) : Qt.rgba(0.24, 0.24, 0.24, 1)

        Sprite {
            objectName: "ScoreBack"
            z: -1
            anchors.fill: parent
            atlas: "turntable"  // The seats' own score backing.
            sprite: before.gain ? "point_bg1" : "point_bg2"
        }
    }
    Label {
        objectName: "EndScore"
        x: 486
        y: (parent.height - height) / 2
        width: 110
        height: 48
        size: 26
        bold: true
        color: row.own ? "#3a2405" : Theme.text
    }
    // The first card stands here; the others follow to the right.
    Item {
        objectName: "PokerPos"
        x: 660
        y: parent.height / 2
    }
}
