// Sports guessing: the matches in the server's tabs, a match's detail with its bet options, and a
// holder for the bet records; the three slide past one another. The top-right group holds the
// gold, the help and the records.
import QtQuick
import Kit

DialogFrame {
    id: frame

    windowWidth: 1200
    windowHeight: 700
    hasCloseButton: false

    header: [
        IconButton {
            objectName: "BtnBack"
            x: 16
            y: 14
            icon: "arrow_back"
        },
        Item {
            objectName: "MainTitle"
            x: 330
            y: 14
            width: 300
            height: 58

            Sprite {
                objectName: "Icon"
                anchors.fill: parent
                atlas: "quiz"
            }
            Photo {
                objectName: "Texture"
                anchors.centerIn: parent
                size: 58
                face: "⚽"
                roundness: 0.2
                borderWidth: 0
                visible: false
            }
        },
        Label {
            objectName: "RecordTitle"
            x: 330
            y: 14
            width: 300
            height: 58
            size: 34
            bold: true
            color: Theme.amount
            caption: _txt("My bets")
            visible: false
        },
        Panel {
            objectName: "Gold"
            x: 650
            y: 18
            width: 330
            height: 52
            radius: 26
            color: Theme.well

            Coin {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                size: 34
            }
            Label {
                objectName: "LbGold"
                x: 52
                width: 214
                height: parent.height
                size: 24
                bold: true
                color: Theme.amount
                alignLeft: true
            }
            IconButton {
                objectName: "BtnGold"
                x: parent.width - width + 2
                anchors.verticalCenter: parent.verticalCenter
                icon: "add"
                color: Theme.go
            }
        },
        IconButton {
            objectName: "BtnHelp"
            x: 1000
            y: 14
            icon: "help_outline"
        },
        IconButton {
            objectName: "BtnRecord"
            x: 1090
            y: 14
            icon: "receipt_long"

            RedDot {
                objectName: "RedDot"
                visible: false
            }
        }
    ]

    Item {
        objectName: "Main"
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
            objectName: "MatchList"
            x: 36
            y: 84
            width: 1080
            height: 486
            clip: true
            spacing: 10
            row: Panel {
                height: 150

                QuizMatch {
                    x: 10
                }
                Button {
                    objectName: "BtnQuiz"
                    x: parent.width - width - 14
                    y: (parent.height - height) / 2
                    width: 130
                    height: 64
                    look: "go"
                    caption: _txt("Bet")
                }
                QuizTip {
                    objectName: "Tip1"
                    x: 300
                    y: 84
                    caption: _txt("See which side the players back")
                }
                QuizTip {
                    objectName: "Tip2"
                    x: parent.width - width - 150
                    y: 48
                    caption: _txt("Tap to see the odds and bet")
                }
            }
        }
        Spinner {
            objectName: "Loading"
            anchors.centerIn: parent
        }
        Label {
            objectName: "NoMatch"
            anchors.centerIn: parent
            width: 700
            height: 40
            size: 26
            color: Theme.muted
            caption: _txt("No matches to bet on right now. Come back soon!")
            visible: false
        }
    }

    Item {
        objectName: "Detail"
        width: 1152
        height: 586
        visible: false

        Tappable {
            objectName: "Background"
            anchors.fill: parent
        }
        Panel {
            objectName: "Header"
            x: 36
            y: 0
            width: 1080
            height: 160

            QuizMatch {
                x: 80
                y: 5
            }
        }
        Item {
            objectName: "Bets"
            x: 36
            y: 184
            width: 1080
            height: 380

            QuizBetButton {
                objectName: "BtnBet_0"
                x: 0
            }
            QuizBetButton {
                objectName: "BtnBet_2"
                x: (parent.width - width) / 2
            }
            Label {
                objectName: "VsMark"
                anchors.centerIn: parent
                width: 200
                height: 120
                size: 80
                bold: true
                color: Theme.amount
                caption: "VS"
                visible: false
            }
            QuizBetButton {
                objectName: "BtnBet_1"
                x: parent.width - width
            }
        }
        QuizTip {
            objectName: "BetGuide"
            x: 411
            y: 132
            caption: _txt("Pick a side to bet on")

            Emoji {
                objectName: "Select"
                x: parent.width / 2 - 20
                y: parent.height
                size: 44
                text: "👇"
                visible: false
            }
        }
        Spinner {
            objectName: "Loading"
            anchors.centerIn: parent
        }
    }

    Item {
        objectName: "RecordHolder"
        width: 1152
        height: 586
        visible: false
    }
}
