// The slot room's help: six pages side by side on a strip that the arrows, the dots and a drag
// turn. The pay lines' page draws each line as a little grid; the room fills in its cells.
import QtQuick
import Kit

Popup {
    id: help

    windowWidth: 960
    windowHeight: 620

    // A page: its title, a text and an illustration below.
    component Page: Item {
        property alias title: heading.caption
        property alias text: body.caption
        default property alias picture: art.data

        width: 820
        height: 420

        Label {
            id: heading
            width: parent.width
            height: 44
            size: 28
            bold: true
            color: Theme.amount
        }
        Label {
            id: body
            y: 50
            width: parent.width
            height: 130
            size: 21
            wrap: true
            alignLeft: true
        }
        Item {
            id: art
            y: 190
            width: parent.width
            height: 230
        }
    }
    // A symbol with its caption beneath.
    component Symbol: Column {
        property alias sprite: picture.sprite
        property alias caption: name.caption

        spacing: 6

        Sprite {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            atlas: "slotmenu"
        }
        Label {
            id: name
            width: 180
            height: 30
            size: 18
            color: Theme.muted
        }
    }
    // One pay line on a grid of three rows and five columns; `cells` are the lit cells' indexes,
    // column by column from 1.
    component LineCard: Column {
        id: card

        property int number
        property var cells: []

        spacing: 2

        Grid {
            rows: 3
            columns: 5
            spacing: 2
            flow: Grid.TopToBottom

            Repeater {
                model: 15

                Sprite {
                    required property int index

                    width: 14
                    height: 10
                    atlas: "slotmenu"
                    sprite: card.cells.indexOf(index + 1) >= 0 ? "help_cell_lit" : "help_cell"
                }
            }
        }
        Label {
            width: 78
            height: 16
            size: 13
            color: Theme.muted
            caption: String(card.number)
        }
    }
    // An arrow whose `tint` dims it where no page lies that way.
    component Arrow: Tappable {
        id: arrow

        property alias sprite: glyph.sprite
        property color tint: "white"

        width: 64
        height: 64

        Sprite {
            id: glyph
            anchors.fill: parent
            atlas: "slotmenu"
            tint: arrow.tint
        }
    }

    Blocker {
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2
    }
    Label {
        x: 90
        y: 14
        width: parent.width - 180
        height: 58
        size: 34
        bold: true
        color: Theme.amount
        caption: _txt("How to play")
    }
    IconButton {
        objectName: "BtnClose"
        x: parent.width - width - 16
        y: 16
        icon: "close"
    }

    Item {
        x: 70
        y: 96
        width: 820
        height: 420
        clip: true

        // Takes the drag, and carries the strip with it while the finger moves.
        Item {
            objectName: "DragScrollView"
            width: 820
            height: 420

            Row {
                objectName: "PageStrip"
                width: 820 * 6
                height: 420

                Page {
                    title: _txt("Bet and spin")
                    text: _txt("Choose your bet with the arrows beside it; it is shared out over all 25 lines. Tap SPIN to turn the five reels once. The bet is taken when the reels start, and what the lines win is added when they stop.")

                    Row {
                        anchors.centerIn: parent
                        spacing: 40

                        Symbol { sprite: "help_arrow_left"; caption: _txt("Lower bet") }
                        Symbol { sprite: "help_spin"; caption: _txt("Spin") }
                        Symbol { sprite: "help_arrow_right"; caption: _txt("Higher bet") }
                    }
                }
                Page {
                    title: _txt("Automatic spins")
                    text: _txt("Hold SPIN for a second and the reels spin again by themselves after each result. Tap the button, or change the bet, to stop. When your gold runs short the bet steps down to one you can pay; below the smallest bet the automatic spins stop.")

                    Symbol {
                        anchors.centerIn: parent
                        sprite: "help_spin"
                        caption: _txt("Hold for 1 second")
                    }
                }
                Page {
                    title: _txt("Pay lines")
                    text: _txt("Every spin plays 25 lines. A line wins when the same symbol lies on it from the leftmost reel on; the winning lines are drawn over the reels.")

                    Grid {
                        objectName: "PayLines"
                        anchors.centerIn: parent
                        columns: 9
                        spacing: 10

                        Repeater {
                            model: 25

                            LineCard {
                                required property int index

                                objectName: "Line_" + (index + 1)
                                number: index + 1
                            }
                        }
                    }
                }
                Page {
                    title: _txt("Wild")
                    text: _txt("The wild stands for any plain symbol on a line. A line of five, wilds included, is a five of a kind and gets its own show.")

                    Row {
                        anchors.centerIn: parent
                        spacing: 40

                        Symbol { sprite: "help_wild"; caption: _txt("Wild") }
                        Symbol { sprite: "help_symbol_7"; caption: _txt("Plain symbol") }
                    }
                }
                Page {
                    title: _txt("Gold coins and free spins")
                    text: _txt("A gold coin carries the gold written on it. Free spins cost nothing: while they last, every gold coin and jackpot coin that lands stays in its place, and when the last free spin ends the gold of all of them is collected.")

                    Row {
                        anchors.centerIn: parent
                        spacing: 40

                        Symbol { sprite: "help_coin"; caption: _txt("Gold coin") }
                        Symbol { sprite: "help_coin_mini"; caption: _txt("Mini jackpot coin") }
                        Symbol { sprite: "help_coin_mega"; caption: _txt("Mega jackpot coin") }
                    }
                }
                Page {
                    title: _txt("Jackpots")
                    text: _txt("The labels above the reels show the three jackpots at your bet: the mini and mega jackpots grow with the bet, and the monster jackpot is a pool that the whole room shares, open to bets of 1M or more. When another player wins a mini or mega jackpot, its button flies into your menu: tap it to take the same amount.")

                    Row {
                        anchors.centerIn: parent
                        spacing: 40

                        Symbol { sprite: "btn_mini"; caption: _txt("Mini") }
                        Symbol { sprite: "btn_mega"; caption: _txt("Mega") }
                    }
                }
            }
        }
    }

    Arrow {
        objectName: "BtnLeft"
        x: 6
        y: 276
        sprite: "help_arrow_left"
    }
    Arrow {
        objectName: "BtnRight"
        x: parent.width - width - 6
        y: 276
        sprite: "help_arrow_right"
    }
    Row {
        objectName: "Tabs"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 540

        Repeater {
            model: 6

            Sprite {
                required property int index

                objectName: "Tab_" + (index + 1)
                width: 56
                height: 56
                atlas: "slotmenu"
                sprite: "help_dot1"
            }
        }
    }
}
