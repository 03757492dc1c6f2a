// The table's chat panel. It rests off the left edge, and a tap beside it sends it back there.
import QtQuick
import Kit

FullView {
    component SideTab: Sprite {
        width: 72
        height: 96
        atlas: "roombox"
    }
    component Page: Item {
        x: 100
        y: 16
        width: 504
        height: 464
    }

    Blocker { objectName: "BtnClose" }
    Item {
        objectName: "ChatPanel"
        x: -623
        y: 132
        width: 620
        height: 576
        visible: false

        Blocker {
            radius: 22
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Column {
            x: 16
            y: 16
            spacing: 10

            SideTab { objectName: "Tab_1" }
            SideTab { objectName: "Tab_2" }
            SideTab { objectName: "Tab_3" }
        }
        Page {
            objectName: "Page_1"

            Panel {
                width: parent.width
                height: 398
                sunken: true

                ExpressionGrid {
                    objectName: "NormalExpressions"
                    columns: 5
                }
                ExpressionGrid {
                    objectName: "VipExpressions"
                    columns: 4
                    cell: 117
                }
            }
            Tab {
                objectName: "ExpressionTab_1"
                y: 408
                width: 247
                height: 56
                size: 22
                caption: _txt("Emoticons")
            }
            Tab {
                objectName: "ExpressionTab_2"
                x: 257
                y: 408
                width: 247
                height: 56
                size: 22
                caption: _txt("VIP emoticons")
            }
        }
        Page {
            objectName: "Page_2"

            Panel {
                anchors.fill: parent
                sunken: true
            }
            ScrollArea {
                anchors.fill: parent
                anchors.margins: 10

                Rows {
                    objectName: "Sentences"
                    rowName: "Sentence_"
                    spacing: 6
                    row: Tappable {
                        id: sentence

                        property alias caption: line.caption

                        width: 484
                        height: 62

                        Panel {
                            anchors.fill: parent
                            color: sentence.pressed ? Theme.blue : Theme.row
                        }
                        Label {
                            id: line
                            x: 18
                            width: parent.width - 36
                            height: parent.height
                            size: 22
                            alignLeft: true
                        }
                    }
                }
            }
        }
        Page {
            objectName: "Page_3"

            Panel {
                anchors.fill: parent
                sunken: true
            }
            ScrollArea {
                anchors.fill: parent
                anchors.margins: 6

                Label {
                    objectName: "LbRecord"
                    x: 14
                    width: 464
                    size: 21
                    lineHeight: 0.85
                    wrap: true
                    alignLeft: true
                    fontSizeMode: Text.FixedSize
                }
            }
            Label {
                objectName: "NoRecord"
                anchors.fill: parent
                color: Theme.muted
                caption: _txt("Nobody has said anything yet")
            }
        }
        Input {
            objectName: "ChatInput"
            x: 16
            y: 496
            width: 436
            height: 62
            maximumLength: 60
            placeholderText: _txt("Say something...")
        }
        Button {
            objectName: "BtnSend"
            x: 464
            y: 496
            width: 140
            look: "go"
            caption: _txt("Send")
        }
    }
}
