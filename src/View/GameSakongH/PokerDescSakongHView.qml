// The banker Samgong hall's rules, in three tabs. A tap beside the tabs closes it.
import QtQuick
import Kit
import "../GameBase/BankerHall"

FullView {
    component TitleTab: Rectangle {
        property alias caption: label.caption

        width: 220
        height: 60
        radius: 18
        color: Theme.row

        Rectangle {
            objectName: "Tab"
            anchors.fill: parent
            radius: parent.radius
            color: Theme.gold
            visible: false
        }
        Label {
            id: label
            anchors.fill: parent
            anchors.margins: 6
            size: 24
            bold: true
            color: parent.children[0].visible ? Theme.ink : Theme.muted
        }
    }
    component Steps: Column {
        property list<string> lines

        width: 900
        spacing: 12

        Repeater {
            model: parent.lines

            Label {
                required property string modelData

                width: 900
                size: 22
                wrap: true
                fontSizeMode: Text.FixedSize
                alignLeft: true
                caption: modelData
            }
        }
    }

    Blocker {
        color: Theme.shade
    }
    Tappable {
        id: back
        objectName: "PokerDescBack"
        anchors.centerIn: parent
        width: 1000
        height: 640
        transformOrigin: Item.Center

        SequentialAnimation {
            objectName: "tween"
            NumberAnimation { target: back; property: "scale"; from: 0.6; to: 1; duration: 250; easing.type: Easing.OutBack }
        }
        SequentialAnimation {
            objectName: "tweenBack"
            NumberAnimation { target: back; property: "scale"; from: 1; to: 0; duration: 200; easing.type: Easing.InQuad }
        }
        Rectangle {
            anchors.fill: parent
            radius: 26
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Row {
            objectName: "Tabs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            spacing: 14

            TitleTab { objectName: "Tab1"; caption: _txt("Points") }
            TitleTab { objectName: "Tab2"; caption: _txt("Special hands") }
            TitleTab { objectName: "Tab3"; caption: _txt("Hit pool") }
        }
        Item {
            objectName: "PokerDesc_1"
            x: 50
            y: 110
            width: 900
            height: 480

            Steps {
                lines: [_txt("Every area and the banker get three cards. A card scores its number, an ace 1, and a jack, queen or king 10."),
                        _txt("A hand scores the last digit of its cards' total, from 0 to 9; 9 is the best."),
                        _txt("An area whose hand beats the banker's wins; with equal points the round is a draw. A special hand beats any points.")]
            }
        }
        Item {
            objectName: "PokerDesc_2"
            x: 50
            y: 110
            width: 900
            height: 480
            visible: false

            HandRanks {
                width: 900
                hands: [
                    { sprite: "Special_AAA", cards: [[14, 1], [14, 2], [14, 3]], about: _txt("The best hand of all") },
                    { sprite: "Special_KKK", cards: [[13, 1], [13, 2], [13, 4]], about: "" },
                    { sprite: "Special_QQQ", cards: [[12, 2], [12, 3], [12, 4]], about: "" },
                    { sprite: "Special_JJJ", cards: [[11, 1], [11, 3], [11, 4]], about: "" },
                    { sprite: "Special_101010", cards: [[10, 1], [10, 2], [10, 3]], about: "" },
                    { sprite: "Special_Sakong", cards: [[13, 3], [11, 1], [12, 2]], about: _txt("Three pictures: jacks, queens or kings") }
                ]
            }
        }
        Item {
            objectName: "PokerDesc_3"
            x: 40
            y: 100
            width: 920
            height: 520
            visible: false

            Item {
                objectName: "PokerDesc"
                anchors.fill: parent

                Label {
                    objectName: "describeLabel"
                    x: 20
                    y: parent.height / 2 - 202
                    width: 880
                    size: 21
                    wrap: true
                    fontSizeMode: Text.FixedSize
                    alignLeft: true
                    caption: ""
                }
                Item {
                    objectName: "nextReward"
                    x: parent.width / 2 + 148 - width / 2
                    y: 250
                    width: 620
                    height: 160

                    Label {
                        x: -300
                        width: 280
                        height: 40
                        size: 22
                        bold: true
                        alignRight: true
                        color: Theme.amount
                        caption: _txt("Last winners")
                    }
                    Label {
                        objectName: "notRecord"
                        width: parent.width
                        height: 40
                        size: 22
                        color: Theme.muted
                        alignLeft: true
                        caption: _txt("No one has won the pool yet")
                    }
                    Grid {
                        objectName: "reward"
                        columns: 2
                        spacing: 10

                        PoolWinnerRow { objectName: "history_sp1"; width: 305 }
                        PoolWinnerRow { objectName: "history_sp2"; width: 305 }
                        PoolWinnerRow { objectName: "history_sp3"; width: 305 }
                        PoolWinnerRow { objectName: "history_sp4"; width: 305 }
                    }
                }
                Item {
                    objectName: "goldRate"
                    x: parent.width / 2 + 148 - width / 2
                    y: 450
                    width: 620
                    height: 44

                    Label {
                        x: -300
                        width: 280
                        height: 44
                        size: 22
                        bold: true
                        alignRight: true
                        color: Theme.amount
                        caption: _txt("Payout ratios")
                    }
                    Row {
                        spacing: 10

                        PoolRatio { objectName: "rate1" }
                        PoolRatio { objectName: "rate2" }
                        PoolRatio { objectName: "rate3" }
                        PoolRatio { objectName: "rate4" }
                        PoolRatio { objectName: "rate5" }
                    }
                }
            }
        }
    }
}
