// The result of a match: a medal, a headline, the prize, and the ways on.
import QtQuick
import Kit

Popup {
    component Medal: Sprite {
        anchors.fill: parent
        atlas: "tournament"
    }

    windowWidth: 860
    windowHeight: 600

    Item {
        id: result
        objectName: "ResultAnim"
        anchors.fill: parent

        Sprite {
            anchors.centerIn: medal
            width: 420
            height: 420
            visible: !otherMedal.visible
            atlas: "roombox"
            sprite: "rays"
        }
        Panel {
            y: 120
            width: parent.width
            height: 460
            radius: 26
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Item {
            id: medal
            objectName: "Medal"
            x: 325
            y: 10
            width: 210
            height: 210

            Medal {
                objectName: "No_1"
                sprite: "medal_1"
            }
            Medal {
                objectName: "No_2"
                sprite: "medal_2"
            }
            Medal {
                id: otherMedal
                objectName: "No_3"
                sprite: "medal_plain"

                Label {
                    objectName: "LbNo"
                    x: 55
                    y: 34
                    width: 100
                    height: 100
                    size: 72
                    bold: true
                    color: Theme.ink
                }
            }
        }
        Label {
            id: headline
            objectName: "LbNo"
            x: 40
            y: 222
            width: 780
            height: 72
            size: 48
            bold: true
            color: Theme.amount
        }
        Panel {
            objectName: "NameBg"
            x: 70
            y: 308
            width: 200
            height: 152
            sunken: true
        }
        Photo {
            id: winner
            objectName: "WinerPhoto"
            x: 124
            y: 320
            size: 92
            borderColor: Theme.gold

            Emoji {
                x: -14
                y: -10
                size: 38
                rotation: -30
                text: "👑"
            }
            Label {
                objectName: "Name"
                x: -46
                y: 96
                width: 184
                height: 36
                size: 22
                mayElide: true
            }
        }
        Panel {
            objectName: "Reward"
            x: winner.visible ? 286 : 178
            y: 308
            width: 504
            height: 152
            sunken: true

            Label {
                objectName: "LbReward"
                y: 8
                width: parent.width
                height: 36
                size: 21
                color: Theme.muted
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44
                spacing: 12

                Coin {
                    y: 8
                    size: 42
                }
                Label {
                    objectName: "LbGold"
                    height: 58
                    size: 42
                    bold: true
                    color: Theme.amount
                }
            }
            Label {
                objectName: "LbIntegral"
                y: 104
                width: parent.width
                height: 38
            }
        }
        ButtonRow {
            objectName: "Btns"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 488
            spacing: 14

            Button {
                objectName: "BtnExit"
                width: 192
                look: "plain"
                caption: _txt("Leave table")
            }
            Button {
                objectName: "BtnSidelines"
                width: 192
                look: "blue"
                caption: _txt("Keep watching")
            }
            Button {
                objectName: "BtnShare"
                width: 192
                look: "go"
                caption: _txt("Share")
            }
            Button {
                objectName: "BtnNext"
                width: 192
                caption: _txt("Next match")
            }
        }
        ParallelAnimation {
            objectName: "ResultAnimation"

            NumberAnimation { target: medal; property: "scale"; from: 2; to: 1; duration: 600; easing.type: Easing.OutBounce }
            NumberAnimation { target: headline; property: "opacity"; from: 0; to: 1; duration: 600 }
        }
    }
    Particles {
        objectName: "EffColoured"
        anchors.centerIn: parent
        width: 1200
        height: 720
        kind: "coins"
        seconds: 2.6
    }
}
