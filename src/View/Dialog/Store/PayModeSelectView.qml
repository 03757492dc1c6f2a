// An offer's name and price, its pay modes, and a recommended pack.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Choose how to pay")
    windowWidth: 700
    windowHeight: 114 + lines.height

    Column {
        id: lines
        width: parent.width
        spacing: 16

        Panel {
            objectName: "GoodInfo"
            width: parent.width
            height: 76
            sunken: true

            Label {
                objectName: "LbName"
                x: 24
                width: 370
                height: parent.height
                size: 28
                bold: true
                alignLeft: true
                color: Theme.amount
            }
            Label {
                objectName: "LbPrice"
                x: parent.width - width - 24
                width: 220
                height: parent.height
                size: 28
                bold: true
                alignRight: true
            }
        }
        ScrollArea {
            objectName: "PayModeScroll"
            width: parent.width
            height: Math.min(modes.height, 320)

            Rows {
                id: modes
                objectName: "PayModeList"
                rowName: "PayMode_"
                columns: 2
                spacing: 12
                row: Tappable {
                    width: 320
                    height: 84

                    Panel {
                        anchors.fill: parent
                        border.color: Theme.line
                    }
                    Sprite {
                        objectName: "PayModeSprite"
                        anchors.centerIn: parent
                        width: 248
                        height: 68
                        atlas: "store"
                    }
                }
            }
        }
        Panel {
            objectName: "RecommendPay"
            width: parent.width
            height: 96
            border.color: Theme.trim

            Sprite {
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                atlas: "store"
                sprite: "gold_icon3"
            }
            Label {
                x: 98
                y: 12
                width: 310
                height: 30
                size: 18
                alignLeft: true
                color: Theme.muted
                caption: _txt("Recommended · Google Play")
            }
            Label {
                objectName: "GoodName"
                x: 98
                y: 42
                width: 310
                height: 40
                size: 28
                bold: true
                alignLeft: true
                color: Theme.amount
            }
            Button {
                objectName: "BtnPay"
                x: parent.width - width - 18
                anchors.verticalCenter: parent.verticalCenter
                look: "go"
            }
        }
    }
}
