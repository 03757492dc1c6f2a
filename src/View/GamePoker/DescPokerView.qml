// The rules of hold'em: how a hand goes, and the hands from best to worst.
import QtQuick
import Kit
import "../GameBase"

RulesSheet {
    title: _txt("How to play Texas hold'em")

    RulesSteps {
        width: 400
        steps: [_txt("The two players after the dealer button post the blinds, and everyone gets two cards."),
                _txt("Five shared cards come in three steps: the flop, the turn and the river. Before and after each, you check, call, raise or fold."),
                _txt("The best five of your two cards and the five shared ones make your hand. The best hand takes the pot."),
                _txt("If you are all in, you play for as much as you matched. The rest goes into a side pot.")]
    }
    Grid {
        anchors.right: parent.right
        rows: 5
        flow: Grid.TopToBottom
        spacing: 6

        Repeater {
            // `count` of the cards make the hand.
            model: [
                { name: _txt("皇家同花顺"), cards: "As Ks Qs Js Ts", count: 5 },
                { name: _txt("同花顺"), cards: "9h 8h 7h 6h 5h", count: 5 },
                { name: _txt("四条"), cards: "Qs Qh Qc Qd 4s", count: 4 },
                { name: _txt("葫芦"), cards: "Ks Kh Kd 8c 8h", count: 5 },
                { name: _txt("同花"), cards: "Ad Jd 9d 6d 2d", count: 5 },
                { name: _txt("顺子"), cards: "Tc 9d 8s 7h 6c", count: 5 },
                { name: _txt("三条"), cards: "7s 7h 7d Kc 3h", count: 3 },
                { name: _txt("两对"), cards: "Js Jd 5h 5c As", count: 4 },
                { name: _txt("一对"), cards: "Ah Ac Qd 8s 4h", count: 2 },
                { name: _txt("高牌"), cards: "As Qh 9c 6d 3s", count: 1 }
            ]

            Panel {
                id: hand

                required property int index
                required property var modelData

                width: 298
                height: 103

                Label {
                    x: 20
                    y: 2
                    width: 258
                    height: 30
                    size: 20
                    bold: true
                    alignLeft: true
                    color: Theme.amount
                    caption: `${hand.index + 1}. ${hand.modelData.name}`
                }
                Row {
                    x: 20
                    y: 32
                    spacing: 7

                    Repeater {
                        model: hand.modelData.cards.split(" ")

                        Card {
                            required property int index
                            required property string modelData

                            width: 46
                            opacity: index < hand.modelData.count ? 1 : 0.45
                            rank: "23456789TJQKA".indexOf(modelData[0]) + 2
                            suit: "hscd".indexOf(modelData[1]) + 1
                        }
                    }
                }
            }
        }
    }
}
