// The rules of Gaple in three pages: how a game ends and who wins, the end types, and the payouts.
import QtQuick
import Kit
import "../GameBase"

RulesSheet {
    title: _txt("How to play Gaple")

    RulesTabs {
        captions: [_txt("Winning"), _txt("End types"), _txt("Payouts")]
    }
    RulesPage {
        objectName: "PokerDesc_1"
        blocks: [
            { title: _txt("Out of tiles"), text: _txt("The first player to lay all his tiles ends the game and wins.") },
            { title: _txt("Dead end"), text: _txt("When after a lay nobody, the one who laid included, can lay a tile, the game ends in a dead end.") },
            { title: _txt("The winner"), text: _txt("In a dead end the lowest pip total in hand wins; on equal totals, the fewest tiles left; then the lowest smallest tile, by the order below.") }
        ]

        // The tiles from the highest to the lowest.
        Row {
            objectName: "Texture"
            spacing: 4

            Repeater {
                model: [[6, 6], [5, 6], [4, 6], [5, 5], [3, 6], [4, 5], [2, 6], [3, 5], [4, 4], [1, 6], [2, 5], [3, 4], [0, 6], [1, 5],
                        [2, 4], [3, 3], [0, 5], [1, 4], [2, 3], [0, 4], [1, 3], [2, 2], [0, 3], [1, 2], [0, 2], [1, 1], [0, 1], [0, 0]]

                Tile {
                    required property var modelData

                    width: 32
                    first: modelData[0]
                    second: modelData[1]
                }
            }
        }
    }
    RulesPage {
        objectName: "PokerDesc_2"
        spacing: 10
        blocks: [
            { title: _txt("Dead end"), text: _txt("The losers pay nothing extra.") },
            { title: _txt("Single end"), text: _txt("The winning tile fits only the head or only the tail. The losers pay nothing extra.") },
            { title: _txt("Double end"), text: _txt("The winning tile is a double that fits only one end. Every other player pays one ante extra.") },
            { title: _txt("Triple end"), text: _txt("The winning tile fits both ends. Every other player pays two antes extra.") },
            { title: _txt("Quartet end"), text: _txt("The winning tile is a double that fits both ends. Every other player pays three antes extra.") }
        ]
    }
    // The payouts: what the losers pay by the end type, on cream for its dark markup, and what the
    // winner gets.
    Column {
        objectName: "PokerDesc_3"
        y: 84
        width: parent.width
        spacing: 18
        visible: false

        Column {
            objectName: "Label_1"
            width: parent.width
            spacing: 8

            Label {
                width: parent.width
                height: 34
                size: 23
                bold: true
                alignLeft: true
                color: Theme.amount
                caption: _txt("What the losers pay")
            }
            Rectangle {
                width: 520
                height: payouts.implicitHeight + 24
                radius: 12
                color: "#fffaf0"

                Label {
                    id: payouts
                    objectName: "Label"
                    x: 16
                    y: 12
                    width: parent.width - 32
                    size: 22
                    wrap: true
                    fontSizeMode: Text.FixedSize
                    alignLeft: true
                    caption: [[_txt("Dead End/Single:"), "*1"], [_txt("Double:"), "*2"], [_txt("Triple:"), "*3"],
                              [_txt("Quarter:"), "*4"]]
                             .map(line => "[A3431D]" + line[0] + "[-][4164E7]" + _txt("底注") + line[1] + "[-]").join("\n")
                }
            }
        }
        Column {
            objectName: "Label_2"
            width: parent.width
            spacing: 4

            Label {
                width: parent.width
                height: 34
                size: 23
                bold: true
                alignLeft: true
                color: Theme.amount
                caption: _txt("What the winner gets")
            }
            Label {
                objectName: "Label"
                width: parent.width
                size: 20
                wrap: true
                fontSizeMode: Text.FixedSize
                alignLeft: true
                caption: _txt("The winner receives all that the losers lose, pass payments excepted.")
            }
        }
    }
}
