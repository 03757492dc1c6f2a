// The rules of the card-compare game in three pages: a game at the table, winning: links, the
// comparison and the settlement, and the hands with a rule item for each that unfolds at a tap.
import QtQuick
import Kit
import "../GameBase"

RulesSheet {
    title: _txt("How to play Card Compare")

    RulesTabs {
        captions: [_txt("A game"), _txt("Winning"), _txt("The hands")]
    }
    RulesPage {
        objectName: "PokerDesc_1"
        blocks: [
            { title: _txt("The deal"), text: _txt("Up to five players sit at the table. Each is dealt five cards from the heap, starting at the banker.") },
            { title: _txt("Your turn"), text: _txt("On your turn, throw cards onto the pile, take a card from the heap, or pass. Cards of one rank may be thrown together; the table selects the cards it suggests.") },
            { title: _txt("The points"), text: _txt("Each card counts its rank, a jack, queen or king 10 and an ace 1. The board under your cards shows the points of your hand.") }
        ]
    }
    RulesPage {
        objectName: "PokerDesc_2"
        blocks: [
            { title: _txt("A link"), text: _txt("Throw the rank that the player before you has just thrown, and that player pays you one ante.") },
            { title: _txt("Comparing"), text: _txt("From your second turn you may call for a comparison: every hand opens, and the best hand wins the game.") },
            { title: _txt("The settlement"), text: _txt("Every other player pays the winner one ante, two against a special hand. A caller who does not win pays twice as much.") }
        ]
    }
    Item {
        objectName: "PokerDesc_3"
        y: 84
        width: parent.width
        height: parent.height - 84
        visible: false

        Item {
            objectName: "DescList"
            anchors.fill: parent

            RulesItem {
                objectName: "Item_1"
                y: 0
                heading: _txt("Plain hands")
                text: _txt("A hand of five cards without a special type counts its points. The lowest points win; of equal points, the first in turn from the caller.")
            }
            RulesItem {
                objectName: "Item_2"
                y: 66
                heading: _txt("Three of a kind · Straight · Flush")
                text: _txt("The lower special hands: three cards of one rank, five ranks in a row, or five cards of one suit. Any special hand beats every plain hand.")
            }
            RulesItem {
                objectName: "Item_3"
                y: 132
                heading: _txt("Full house · Four of a kind")
                text: _txt("Three of one rank with two of another, or four cards of one rank. Each beats the hands named before it.")
            }
            RulesItem {
                objectName: "Item_4"
                y: 198
                heading: _txt("Straight flush")
                text: _txt("Five ranks in a row, all of one suit: the highest hand of the game.")
            }
            RulesItem {
                objectName: "Item_5"
                y: 264
                heading: _txt("Out of cards")
                text: _txt("A player who throws his last card wins at once, as does the lowest hand when a whole round passes with the heap empty.")
            }
        }
    }
}
