// The rules of Susun in three pages: arranging the rows, the special hands with what each wins,
// and how the rows are compared and paid.
import QtQuick
import Kit
import "../GameBase"

RulesSheet {
    title: _txt("How to play Susun")

    RulesTabs {
        captions: [_txt("The three rows"), _txt("Special hands"), _txt("Comparing the rows")]
    }
    RulesPage {
        objectName: "PokerDesc_1"
        blocks: [
            { title: _txt("The deal"), text: _txt("Up to four players sit at the table and each is dealt thirteen cards.") },
            { title: _txt("Arranging"), text: _txt("Arrange your cards in three rows: three cards in front, five in the middle and five at the back. Drag a card onto another to swap them.") },
            { title: _txt("The order of the rows"), text: _txt("The middle row must be at least as strong as the front row, and the back row at least as strong as the middle row. Otherwise your hand busts.") },
            { title: _txt("Hand ranks"), text: _txt("同花顺 > 铁支 > 葫芦 > 同花 > 顺子 > 三条 > 两对 > 一对 > 高牌") }
        ]
    }
    RulesPage {
        objectName: "PokerDesc_2"
        // The payout lines stand beside the hands' names, in the same order.
        Label {
            width: parent.width
            size: 20
            wrap: true
            fontSizeMode: Text.FixedSize
            alignLeft: true
            caption: _txt("Some whole hands are paid apart, before the rows are compared. Each wins from every other player:")
        }
        Row {
            width: parent.width
            spacing: 40

            Label {
                width: parent.width / 2 - 20
                size: 18
                wrap: true
                fontSizeMode: Text.FixedSize
                alignRight: true
                color: Theme.amount
                lineHeight: 1.0
                caption: [_txt("至尊清龙"), _txt("一条龙"), _txt("十二皇族"), _txt("三同花顺"), _txt("三分天下"), _txt("全大"),
                          _txt("全小"), _txt("清一色"), _txt("四个三条"), _txt("六对半"), _txt("三顺子"), _txt("三同花")].join("\n")
            }
            Item {
                objectName: "PokerDesc_2"
                width: parent.width / 2 - 20
                height: payouts.implicitHeight

                Label {
                    id: payouts
                    objectName: "Label_1"
                    width: parent.width
                    size: 18
                    wrap: true
                    fontSizeMode: Text.FixedSize
                    alignLeft: true
                    lineHeight: 1.0
                }
            }
        }
    }
    RulesPage {
        objectName: "PokerDesc_3"
        blocks: [
            { title: _txt("Row by row"), text: _txt("Each row is compared with the same row of every other player. The stronger row wins a point from the weaker.") },
            { title: _txt("Shots"), text: _txt("Winning all three rows against a player is a shot, and doubles what he pays you. Shooting every other player doubles it again.") },
            { title: _txt("Gold"), text: _txt("The points of all comparisons are added up and paid in gold at the room's stake.") }
        ]
    }
}
