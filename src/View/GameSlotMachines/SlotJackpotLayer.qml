// The three jackpot labels above the reels: the monster pot in the middle, larger, with the mini
// jackpot to its left and the mega jackpot to its right. Each counts to the amount that the bet
// would win.
import QtQuick
import Kit

FullView {
    component Plaque: Sprite {
        id: plaque

        property alias title: heading.caption
        property string amountName
        property int amountSize: 26

        atlas: "slotspin"

        Label {
            id: heading
            x: 12
            y: 4
            width: parent.width - 24
            height: parent.height * 0.36
            size: 16
            bold: true
            color: Theme.trim
        }
        Label {
            objectName: plaque.amountName
            x: 12
            y: parent.height * 0.38
            width: parent.width - 24
            height: parent.height * 0.56
            size: plaque.amountSize
            bold: true
            color: Theme.amount
            style: Text.Outline
            styleColor: "#80000000"
            caption: "0"
        }
    }

    Plaque {
        x: 262
        y: 74
        width: 220
        height: 68
        sprite: "jackpot_mini"
        title: _txt("MINI")
        amountName: "LbMiniJackpot"
    }
    Plaque {
        x: 500
        y: 60
        width: 280
        height: 84
        sprite: "jackpot_monster"
        title: _txt("MONSTER JACKPOT")
        amountSize: 32
        amountName: "LbMonsterJackpot"

        Sprite {
            x: -26
            y: -18
            width: 52
            height: 52
            atlas: "slotspin"
            sprite: "monster_face"
        }
    }
    Plaque {
        x: 798
        y: 74
        width: 220
        height: 68
        sprite: "jackpot_mega"
        title: _txt("MEGA")
        amountName: "LbMegaJackpot"
    }
}
