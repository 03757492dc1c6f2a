// The rules of Samgong in three pages: a round at the table, the hands with a rule item for each
// that unfolds at a tap, and how the chips are settled.
import QtQuick
import Kit
import "../GameBase"

RulesSheet {
    title: _txt("How to play Samgong")

    RulesTabs {
        captions: [_txt("A round"), _txt("The hands"), _txt("The settlement")]
    }
    RulesPage {
        objectName: "PokerDesc_1"
        blocks: [
            { title: _txt("Against the house"), text: _txt("Up to six players sit around the table, and each plays against the house hand beside the dealer.") },
            { title: _txt("The bet"), text: _txt("When a round starts, choose one of the offered bets before the countdown ends.") },
            { title: _txt("Drawing or standing"), text: _txt("Everyone is dealt cards. While the countdown runs you may draw one more card or stand; a hand holds seven cards at most.") },
            { title: _txt("The showdown"), text: _txt("When every player has stood, the hands are opened and each is compared with the house hand.") }
        ]
    }
    Item {
        objectName: "PokerDesc_2"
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
                heading: _txt("Hands by their points")
                text: _txt("Most hands score by their points, which the table shows beside the cards. The higher points win.")
            }
            RulesItem {
                objectName: "Item_2"
                y: 66
                heading: _txt("三公")
                text: _txt("Three picture cards: jacks, queens or kings. It beats any hand of points.")
            }
            RulesItem {
                objectName: "Item_3"
                y: 132
                heading: "Tris"
                text: _txt("Three cards of the same rank.")
            }
            RulesItem {
                objectName: "Item_4"
                y: 198
                heading: [_txt("纯小"), _txt("纯牌"), _txt("纯三公")].join(" · ")
                text: _txt("The special hands of the game. The table names each one when the hands open.")
            }
            RulesItem {
                objectName: "Item_5"
                y: 264
                heading: _txt("Bust hand")
                text: _txt("A hand that busts loses to the house.")
            }
        }
    }
    RulesPage {
        objectName: "PokerDesc_3"
        blocks: [
            { title: _txt("Losers first"), text: _txt("The chips of every hand that lost to the house go to the middle of the table.") },
            { title: _txt("Then the winners"), text: _txt("Then the winners collect their chips from the middle. What each seat won or lost shows beside it.") },
            { title: _txt("The house"), text: _txt("The house settles with every player in the round; your gold changes only by your own result.") }
        ]
    }
}
