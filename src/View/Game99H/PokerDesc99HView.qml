// The banker QiuQiu hall's rules, in four tabs.
import QtQuick
import Kit
import "../GameBase"
import "../GameBase/BankerHall"

Popup {
    windowWidth: 1040
    windowHeight: 640

    component LanguagePage: Column {
        id: page

        // The two items of the operation page stand this far apart.
        property list<string> items
        property real itemHeight: 0

        width: 900
        spacing: itemHeight > 0 ? 0 : 16

        Repeater {
            model: page.items

            Item {
                required property string modelData

                width: page.width
                height: Math.max(text.height + 24, page.itemHeight)

                Label {
                    id: text
                    x: 12
                    y: 12
                    width: page.width - 24
                    size: 22
                    wrap: true
                    fontSizeMode: Text.FixedSize
                    alignLeft: true
                    caption: parent.modelData
                }
            }
        }
    }

    Blocker {
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2
    }
    Row {
        objectName: "Tabs"
        x: 40
        y: 22
        spacing: 10

        RulesTitleTab { objectName: "Tab_1"; caption: _txt("Hands") }
        RulesTitleTab { objectName: "Tab_2"; caption: _txt("Payouts") }
        RulesTitleTab { objectName: "Tab_3"; caption: _txt("How to play") }
        RulesTitleTab { objectName: "Tab_4"; caption: _txt("Hit pool") }
    }
    IconButton {
        objectName: "BtnBack"
        x: parent.width - width - 16
        y: 16
        icon: "close"
    }
    Panel {
        objectName: "Pages"
        x: 30
        y: 104
        width: 980
        height: 500
        sunken: true

        Item {
            objectName: "CompareRule"
            anchors.fill: parent
            anchors.margins: 20

            Label {
                width: parent.width
                height: 90
                size: 21
                wrap: true
                alignLeft: true
                caption: _txt("Every area's four tiles are read as two pairs in the order dealt. A pair scores the last digit of its pips. A special hand beats any points; otherwise the higher pair is compared first, then the lower.")
            }
            HandRanks {
                y: 100
                width: parent.width
                hands: [
                    { sprite: "Special_6666", about: _txt("Four tiles of six pips each") },
                    { sprite: "Special_Twin", about: _txt("Four doubles") },
                    { sprite: "Special_Small", about: _txt("9 pips or fewer in all") },
                    { sprite: "Special_Big", about: _txt("39 pips or more in all") },
                    { sprite: "Special_QiuQiu", about: _txt("Both pairs score 9") }
                ]
            }
        }
        Item {
            objectName: "DoubleRule"
            anchors.fill: parent
            anchors.margins: 20
            visible: false

            ScrollArea {
                objectName: "ScrollView"
                anchors.fill: parent

                Item {
                    objectName: "Pictures"
                    width: 900
                    height: childrenRect.height

                    LanguagePage {
                        objectName: "en"
                        items: [_txt("An area that beats the banker pays each bet on it back with its win: the bet times the area's multiplier, shown on the result line as × and the multiplier."),
                                _txt("An area that loses to the banker takes the bets on it. A special hand pays more than points."),
                                _txt("The service fee and the hit pool's share are taken from winnings only.")]
                    }
                    LanguagePage {
                        objectName: "id"
                        items: [_txt("An area that beats the banker pays each bet on it back with its win: the bet times the area's multiplier, shown on the result line as × and the multiplier."),
                                _txt("An area that loses to the banker takes the bets on it. A special hand pays more than points."),
                                _txt("The service fee and the hit pool's share are taken from winnings only.")]
                    }
                    LanguagePage {
                        objectName: "th"
                        items: [_txt("An area that beats the banker pays each bet on it back with its win: the bet times the area's multiplier, shown on the result line as × and the multiplier."),
                                _txt("An area that loses to the banker takes the bets on it. A special hand pays more than points."),
                                _txt("The service fee and the hit pool's share are taken from winnings only.")]
                    }
                }
            }
        }
        Item {
            objectName: "Operate"
            anchors.fill: parent
            anchors.margins: 20
            visible: false

            Column {
                objectName: "OperateTabs"
                spacing: 12

                Sprite {
                    objectName: "Tab_1"
                    width: 160
                    height: 56
                    atlas: "bankerhall"
                    sprite: "tab_on1"

                    Label {
                        anchors.fill: parent
                        size: 21
                        bold: true
                        color: parent.sprite === "tab_on1" ? Theme.ink : Theme.muted
                        caption: _txt("Betting")
                    }
                }
                Sprite {
                    objectName: "Tab_2"
                    width: 160
                    height: 56
                    atlas: "bankerhall"
                    sprite: "tab_off1"

                    Label {
                        anchors.fill: parent
                        size: 21
                        bold: true
                        color: parent.sprite === "tab_on1" ? Theme.ink : Theme.muted
                        caption: _txt("Banking")
                    }
                }
            }
            ScrollArea {
                objectName: "ScrollView"
                x: 180
                width: parent.width - 180
                height: 362

                Item {
                    objectName: "Pictures"
                    width: 740
                    height: 724

                    LanguagePage {
                        objectName: "en"
                        width: 740
                        itemHeight: 362
                        items: [_txt("Pick a chip below, then tap an area during the betting to bet it there. Every tap bets once more. Bets close when the countdown ends."),
                                _txt("Tap the banker button to join the queue for the banker's seat. The banker plays against every area for a turn of several rounds, and may step down after the round.")]
                    }
                    LanguagePage {
                        objectName: "id"
                        width: 740
                        itemHeight: 362
                        items: [_txt("Pick a chip below, then tap an area during the betting to bet it there. Every tap bets once more. Bets close when the countdown ends."),
                                _txt("Tap the banker button to join the queue for the banker's seat. The banker plays against every area for a turn of several rounds, and may step down after the round.")]
                    }
                    LanguagePage {
                        objectName: "th"
                        width: 740
                        itemHeight: 362
                        items: [_txt("Pick a chip below, then tap an area during the betting to bet it there. Every tap bets once more. Bets close when the countdown ends."),
                                _txt("Tap the banker button to join the queue for the banker's seat. The banker plays against every area for a turn of several rounds, and may step down after the round.")]
                    }
                }
            }
        }
    }
}
