// The player's bets, made inside sports guessing: tabs of bet records, each with its match, the
// option bet on, the stake and odds, and its status or the button that collects it.
import QtQuick
import Kit

Item {
    width: 1152
    height: 586

    Item {
        objectName: "TabStrip"
        x: 36
        y: 0
        width: 1080
        height: 64

        Rows {
            objectName: "Tabs"
            x: (parent.width - width) / 2
            columns: 8
            rowName: "Tab_"
            row: QuizTab {}
        }
    }
    RecycledList {
        objectName: "RecordList"
        x: 36
        y: 84
        width: 1080
        height: 486
        clip: true
        spacing: 10
        row: Panel {
            height: 226

            QuizMatch {
                objectName: "Match"
                x: 10
                showsCounts: false
            }
            Label {
                objectName: "LbScore1"
                x: 260
                y: 84
                width: 80
                height: 52
                size: 40
                bold: true
                color: Theme.amount
            }
            Label {
                objectName: "LbScore2"
                x: 600
                y: 84
                width: 80
                height: 52
                size: 40
                bold: true
                color: Theme.amount
            }
            Rectangle {
                x: 10
                y: 150
                width: parent.width - 20
                height: 66
                radius: 12
                color: Theme.well

                Sprite {
                    objectName: "BetIcon"
                    x: 12
                    y: 5
                    width: 56
                    height: 56
                    atlas: "quiz"
                }
                Photo {
                    objectName: "BetTexture"
                    x: 12
                    y: 5
                    size: 56
                    face: "🛡️"
                    visible: false
                }
                Label {
                    objectName: "LbBetArea"
                    x: 80
                    width: 240
                    height: parent.height
                    size: 22
                    bold: true
                    alignLeft: true
                    mayElide: true
                }
                Coin {
                    x: 330
                    anchors.verticalCenter: parent.verticalCenter
                    size: 28
                }
                Label {
                    objectName: "LbBetMoney"
                    x: 366
                    width: 200
                    height: parent.height
                    size: 22
                    bold: true
                    color: Theme.amount
                    alignLeft: true
                }
                Label {
                    x: 570
                    width: 90
                    height: parent.height
                    size: 20
                    color: Theme.muted
                    alignRight: true
                    caption: _txt("Odds")
                }
                Label {
                    objectName: "LbBetRate"
                    x: 668
                    width: 90
                    height: parent.height
                    size: 22
                    bold: true
                    alignLeft: true
                }
                Emoji {
                    objectName: "WinMark"
                    x: 770
                    anchors.verticalCenter: parent.verticalCenter
                    size: 40
                    text: "🏆"
                    visible: false
                }
                Emoji {
                    objectName: "CancelMark"
                    x: 770
                    anchors.verticalCenter: parent.verticalCenter
                    size: 40
                    text: "🚫"
                    visible: false
                }
                Label {
                    objectName: "LbStatus"
                    x: parent.width - width - 16
                    width: 220
                    height: parent.height
                    size: 24
                    bold: true
                    alignRight: true
                }
                Tappable {
                    objectName: "BtnReceive"
                    property alias sprite: face.sprite
                    property alias caption: label.caption

                    x: parent.width - width - 10
                    y: 5
                    width: 200
                    height: 56
                    visible: false

                    Sprite {
                        id: face
                        anchors.fill: parent
                        atlas: "quiz"
                        sprite: "btn_quiz"
                    }
                    Label {
                        id: label
                        anchors.fill: parent
                        anchors.margins: 6
                        size: 22
                        bold: true
                    }
                }
            }
        }
    }
    Spinner {
        objectName: "Loading"
        anchors.centerIn: parent
    }
    Label {
        objectName: "NoRecord"
        anchors.centerIn: parent
        width: 700
        height: 40
        size: 26
        color: Theme.muted
        caption: _txt("No bets here yet.")
        visible: false
    }
}
