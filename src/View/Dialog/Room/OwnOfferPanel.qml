// The gold offer in a player's own box.
import QtQuick
import Kit

Panel {
    width: 892
    height: 172
    radius: 18
    border.color: Theme.trim

    Sprite {
        x: 28
        y: 18
        width: 136
        height: 136
        atlas: "reward"
        sprite: "gold_icon6"
    }
    Label {
        x: 192
        y: 28
        width: 400
        height: 40
        alignLeft: true
        color: Theme.muted
        caption: _txt("Top up without leaving the table")
    }
    Label {
        objectName: "LbOfferGold"
        x: 192
        y: 68
        width: 400
        height: 76
        size: 56
        bold: true
        alignLeft: true
        color: Theme.amount
    }
    Button {
        objectName: "BtnBuy"
        x: 618
        y: 48
        width: 246
        height: 78
        size: 28
        look: "go"
    }
}
