// One issue of a lottery item: the detail with its countdown and the buying of lucky codes, the
// buyers with the player's own codes, and the winners. One tab at a time.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Lucky draw")
    windowWidth: 1040
    windowHeight: 640

    Row {
        objectName: "TabBar"
        spacing: 12

        Tab { objectName: "Tab_1"; width: 230; height: 58; caption: _txt("Prize") }
        Tab { objectName: "Tab_2"; width: 230; height: 58; caption: _txt("Buyers") }
        Tab { objectName: "Tab_3"; width: 230; height: 58; caption: _txt("Winners") }
    }

    Item {
        objectName: "GiftCase"
        y: 72
        width: parent.width
        height: parent.height - 72

        Panel {
            width: 330
            height: parent.height
            sunken: true

            Sprite {
                objectName: "Icon"
                x: (parent.width - width) / 2
                y: 22
                width: 180
                height: 180
                atlas: "indiana"
                sprite: "goods"
            }
            Photo {
                objectName: "Picture"
                x: (parent.width - width) / 2
                y: 22
                size: 180
                face: ""
                borderWidth: 0
                roundness: 0.08
                visible: false
            }
            Label {
                objectName: "LbName"
                x: 16
                y: 216
                width: parent.width - 32
                height: 48
                size: 28
                bold: true
                color: Theme.amount
                mayElide: true
            }
            Label {
                objectName: "LbIssue"
                x: 16
                y: 266
                width: parent.width - 32
                height: 34
                size: 22
                color: Theme.muted
            }
            Label {
                objectName: "HaveLabel"
                x: 16
                y: 330
                width: parent.width - 32
                height: 40
                size: 24
                bold: true
            }
        }

        Item {
            x: 350
            width: parent.width - 350
            height: parent.height

            Label {
                x: 0
                y: 0
                width: 150
                height: 40
                size: 22
                alignLeft: true
                color: Theme.muted
                caption: _txt("Sold")
            }
            Label {
                objectName: "LbSold"
                x: 150
                y: 0
                width: 170
                height: 40
                size: 26
                bold: true
                alignLeft: true
                color: Theme.amount
            }
            Label {
                x: parent.width - 320
                y: 0
                width: 150
                height: 40
                size: 22
                alignRight: true
                color: Theme.muted
                caption: _txt("In all")
            }
            Label {
                objectName: "LbTotal"
                x: parent.width - 160
                y: 0
                width: 160
                height: 40
                size: 26
                bold: true
                alignRight: true
            }
            ProgressBar {
                objectName: "SoldBar"
                y: 48
                width: parent.width
            }

            Panel {
                objectName: "CountTime"
                y: 96
                width: parent.width
                height: 96
                visible: false

                Label {
                    objectName: "LbCaption"
                    x: 20
                    width: 210
                    height: parent.height
                    size: 24
                    alignLeft: true
                    color: Theme.muted
                }
                Row {
                    x: parent.width - width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    Repeater {
                        model: [["LbHour", true], ["LbMinute", true], ["LbSecond", false]]

                        Row {
                            required property var modelData
                            spacing: 8

                            Panel {
                                width: 84
                                height: 64
                                color: Theme.well

                                Label {
                                    objectName: modelData[0]
                                    anchors.fill: parent
                                    size: 36
                                    bold: true
                                    color: Theme.amount
                                    caption: "00"
                                }
                            }
                            Label {
                                visible: modelData[1]
                                width: 14
                                height: 64
                                size: 34
                                bold: true
                                caption: ":"
                            }
                        }
                    }
                }
            }
            Label {
                objectName: "LbWinningCode"
                y: 96
                width: parent.width
                height: 96
                size: 32
                bold: true
                color: Theme.amount
                visible: false
            }

            Row {
                x: (parent.width - width) / 2
                y: 222
                spacing: 16

                Tappable {
                    objectName: "BtnMinus"
                    width: 64
                    height: 64

                    property alias sprite: minusFace.sprite

                    Sprite {
                        id: minusFace
                        anchors.fill: parent
                        atlas: "indianaitem"
                        sprite: "sub_btn_gray"
                    }
                }
                Input {
                    objectName: "OprationInput"
                    width: 220
                    height: 64
                    digitsOnly: true
                    maximumLength: 13
                    horizontalAlignment: TextInput.AlignHCenter
                    text: "1"
                }
                Tappable {
                    objectName: "BtnPlus"
                    width: 64
                    height: 64

                    property alias sprite: plusFace.sprite

                    Sprite {
                        id: plusFace
                        anchors.fill: parent
                        atlas: "indianaitem"
                        sprite: "add_btn"
                    }
                }
            }

            Button {
                objectName: "BtnExchange"
                x: (parent.width - width) / 2
                y: 322
                width: 320
                height: 76
                size: 30
                look: "go"
            }
            Spinner {
                objectName: "ExchangeLoading"
                x: (parent.width + 320) / 2 + 16
                y: 328
                visible: false
            }
        }
    }

    Item {
        objectName: "ExchangeRecord"
        y: 72
        width: parent.width
        height: parent.height - 72
        visible: false

        Label {
            objectName: "LbHeader"
            width: 620
            height: 40
            size: 22
            alignLeft: true
            color: Theme.muted
            mayElide: true
        }
        Panel {
            y: 46
            width: 620
            height: parent.height - 46
            sunken: true

            RecycledList {
                objectName: "ExchangeRecordList"
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6
                row: Panel {
                    height: 56
                    color: Theme.row

                    Label {
                        objectName: "LbTime"
                        x: 20
                        width: 200
                        height: parent.height
                        size: 20
                        alignLeft: true
                        color: Theme.muted
                    }
                    Label {
                        objectName: "LbNick"
                        x: 220
                        width: 200
                        height: parent.height
                        size: 22
                        bold: true
                        alignLeft: true
                        mayElide: true
                    }
                    Label {
                        objectName: "LbCount"
                        x: parent.width - width - 20
                        width: 160
                        height: parent.height
                        size: 22
                        alignRight: true
                        color: Theme.amount
                    }
                }
            }
            Label {
                objectName: "NoBuyer"
                anchors.centerIn: parent
                width: 560
                height: 40
                size: 24
                color: Theme.muted
                caption: _txt("No codes bought in this issue yet")
                visible: false
            }
        }

        Label {
            x: 640
            width: 200
            height: 40
            size: 24
            bold: true
            alignLeft: true
            color: Theme.amount
            caption: _txt("My codes")
        }
        Label {
            objectName: "CodeNumber"
            x: 840
            width: parent.width - 840
            height: 40
            size: 22
            alignRight: true
            visible: false
        }
        Panel {
            x: 640
            y: 46
            width: parent.width - 640
            height: parent.height - 46
            sunken: true

            RecycledList {
                objectName: "MyCodeList"
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6
                row: Panel {
                    height: 48
                    color: Theme.cream

                    Label {
                        objectName: "LbCode"
                        anchors.fill: parent
                        anchors.leftMargin: 20
                        anchors.rightMargin: 20
                        size: 24
                        bold: true
                        color: Theme.ink
                    }
                }
            }
            Label {
                objectName: "NoCode"
                anchors.centerIn: parent
                width: parent.width - 30
                height: 80
                size: 22
                wrap: true
                color: Theme.muted
                caption: _txt("You hold no code in this issue")
                visible: false
            }
        }
    }

    Item {
        objectName: "WinRecord"
        y: 72
        width: parent.width
        height: parent.height - 72
        visible: false

        Panel {
            anchors.fill: parent
            sunken: true

            RecycledList {
                objectName: "WinRecordList"
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6
                row: Panel {
                    height: 56
                    color: Theme.cream

                    Rectangle {
                        objectName: "Highlight"
                        anchors.fill: parent
                        radius: 10
                        color: "#ffe3a3"
                        border.color: Theme.gold
                        border.width: 2
                        visible: false
                    }
                    Label {
                        objectName: "LbIssue"
                        x: 20
                        width: 130
                        height: parent.height
                        size: 22
                        alignLeft: true
                    }
                    Label {
                        objectName: "LbNick"
                        x: 150
                        width: 250
                        height: parent.height
                        size: 22
                        bold: true
                        alignLeft: true
                        mayElide: true
                    }
                    Label {
                        objectName: "LbCode"
                        x: 410
                        width: 170
                        height: parent.height
                        size: 22
                        bold: true
                    }
                    Label {
                        objectName: "LbPrize"
                        x: parent.width - width - 20
                        width: parent.width - 610
                        height: parent.height
                        size: 22
                        alignRight: true
                        mayElide: true
                    }
                }
            }
            Label {
                objectName: "NoWinner"
                anchors.centerIn: parent
                width: 600
                height: 40
                size: 24
                color: Theme.muted
                caption: _txt("No winners of this prize yet")
                visible: false
            }
        }
    }

    Spinner {
        objectName: "PageLoading"
        x: (parent.width - width) / 2
        y: parent.height - height - 10
        visible: false
    }
    ListEndPrompt {
        objectName: "EndPrompt"
    }
}
