// The rules of QiuQiu: how a hand goes, and the hands from best to worst.
import QtQuick
import Kit
import "../GameBase"

RulesSheet {
    title: _txt("How to play QiuQiu")

    RulesSteps {
        width: 370
        steps: [_txt("Everyone pays the ante and gets three tiles, then bets: check, call, raise or fold."),
                _txt("Those who stay in get a fourth tile and bet again."),
                _txt("Arrange your tiles into two pairs. A pair scores the last digit of its pips, so 9 is the best."),
                _txt("The higher pair is compared first, then the lower one. A special hand beats any points.")]
    }
    Column {
        anchors.right: parent.right
        spacing: 6

        Repeater {
            model: [
                { name: "Sixdevils", about: _txt("Four tiles of six pips each"), pips: [[0, 6], [1, 5], [2, 4], [3, 3]] },
                { name: "Twincards", about: _txt("Four doubles"), pips: [[1, 1], [2, 2], [4, 4], [6, 6]] },
                { name: "Smallcard", about: _txt("9 pips or fewer in all"), pips: [[0, 1], [0, 2], [1, 1], [1, 2]] },
                { name: "Bigcard", about: _txt("39 pips or more in all"), pips: [[6, 6], [5, 6], [4, 6], [4, 5]] },
                { name: "QIUQIU", about: _txt("Both pairs score 9"), pips: [[1, 3], [2, 3], [3, 4], [6, 6]] },
                { name: "8 : 5", about: _txt("Any other hand counts by its points"), pips: [[1, 2], [1, 4], [2, 5], [3, 5]] }
            ]

            Panel {
                id: hand

                required property var modelData

                width: 630
                height: 85

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 14
                    spacing: 5

                    Repeater {
                        model: 4

                        Tile {
                            required property int index

                            width: 37
                            first: hand.modelData.pips[index][0]
                            second: hand.modelData.pips[index][1]
                        }
                    }
                }
                Label {
                    x: 200
                    y: 8
                    bold: true
                    color: Theme.amount
                    caption: hand.modelData.name
                }
                Label {
                    x: 200
                    y: 44
                    width: 416
                    size: 21
                    alignLeft: true
                    caption: hand.modelData.about
                }
            }
        }
    }
}
