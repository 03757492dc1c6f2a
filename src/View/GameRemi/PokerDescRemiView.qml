// The rules of Remi in three pages: a turn, the melds, and how a hand ends and is paid.
import QtQuick
import Kit
import "../GameBase"

RulesSheet {
    title: _txt("How to play Remi")

    // A few cards side by side, as an example of a meld.
    component Meld: Row {
        property var cards: []

        spacing: -22

        Repeater {
            model: parent.cards

            Card {
                required property var modelData

                width: 56
                rank: modelData[0]
                suit: modelData[1]
            }
        }
    }

    RulesTabs {
        captions: [_txt("How a turn goes"), _txt("The melds"), _txt("The end of a hand")]
    }
    RulesPage {
        objectName: "PokerDesc_1"
        blocks: [
            { title: _txt("The deal"), text: _txt("Up to four players sit at the table. Each is dealt a hand; the rest of the deck is the draw pile, face down.") },
            { title: _txt("Drawing a card"), text: _txt("When your turn comes, tap the draw pile for its top card, or the discard pile to take the card that lies on top.") },
            { title: _txt("Discarding"), text: _txt("Then tap a card of your hand and discard it onto the discard pile. Your turn ends and the next player's begins.") },
            { title: _txt("Sorting your hand"), text: _txt("The two sort buttons put your hand in order by value or by sequence. The card tool shows the cards discarded so far in this hand.") }
        ]
    }
    RulesPage {
        objectName: "PokerDesc_2"
        blocks: [
            { title: _txt("Sets of a value"), text: _txt("Three or four cards of the same value, such as three sevens.") },
            { title: _txt("Runs of a suit"), text: _txt("Three or more cards of one suit in sequence, such as the five, six and seven of hearts.") },
            { title: _txt("Marked melds"), text: _txt("The server finds your melds and marks each with its colour band; at the end of a hand the marked cards stand out.") }
        ]

        Row {
            spacing: 48

            Meld { cards: [[7, 1], [7, 2], [7, 3]] }
            Meld { cards: [[5, 1], [6, 1], [7, 1], [8, 1]] }
        }
    }
    RulesPage {
        objectName: "PokerDesc_3"
        blocks: [
            { title: _txt("Declaring a win"), text: _txt("When your hand is complete, tap Win. Your hand opens first and the others follow.") },
            { title: _txt("An empty draw pile"), text: _txt("When the draw pile runs out before anybody wins, the hand ends and every hand opens at once.") },
            { title: _txt("Scores and gold"), text: _txt("Each player's running score and the gold won or lost in the hand show on the result. The losers' gold goes to the winners.") }
        ]
    }
}
