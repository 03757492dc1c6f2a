// The arrangement panel: the player's thirteen cards in three rows with each row's type and state,
// the alarm, the switch, prop and submit buttons and a rotating tip, and on the right the list of
// suggested arrangements. The tip box beside the prop button shows once for a player.
import QtQuick
import Kit

FullView {
    // Where a row's first card stands, and the cards of a full row.
    readonly property int cardWidth: 84
    readonly property real cardHeight: cardWidth * 1.4
    readonly property int cardStep: 92
    readonly property int rowLeft: 110
    readonly property var rowTops: [24, 160, 296]
    // Position 1 to 13: the row and the place in it.
    function slotX(position) {
        const place = position <= 3 ? position - 1 + 1 : position <= 8 ? position - 4 : position - 9
        return rowLeft + place * cardStep
    }
    function slotY(position) {
        return rowTops[position <= 3 ? 0 : position <= 8 ? 1 : 2]
    }

    component PanelCard: Card {
        property bool marked: false

        width: cardWidth
        Rectangle {
            anchors.fill: parent
            radius: 6
            visible: parent.marked
            color: "#38ffd966"
            border.color: Theme.amount
            border.width: 3
        }
    }

    Item {
        objectName: "OperatePanel"
        anchors.fill: parent
        visible: false

        Item {
            objectName: "PokerView"
            // The board the player arranges his hand on: it lies over the table while he arranges.
            property bool mayOverlap: true
            x: 30
            y: 75
            width: 900
            height: 570
            visible: false

            Rectangle {
                anchors.fill: parent
                radius: 24
                color: Theme.panel
                border.color: Theme.trim
                border.width: 3
            }
            Repeater {
                model: 3

                Sprite {
                    required property int index

                    x: rowLeft - 14
                    y: rowTops[index] - 8
                    width: 5 * cardStep + 20
                    height: cardHeight + 16
                    atlas: "susunpanel"
                    sprite: "row_back"
                }
            }
            Repeater {
                model: 13

                Sprite {
                    required property int index

                    objectName: "Border_" + (index + 1)
                    x: slotX(index + 1) - 5
                    y: slotY(index + 1) - 5
                    width: cardWidth + 10
                    height: cardHeight + 10
                    atlas: "susunpanel"
                    sprite: "border_normal"
                }
            }
            Repeater {
                model: 13

                PanelCard {
                    required property int index

                    objectName: "Poker_" + (index + 1)
                    x: slotX(index + 1)
                    y: slotY(index + 1)
                    z: index + 1
                    rank: 0
                }
            }
            Repeater {
                model: 3

                Item {
                    required property int index

                    x: rowLeft + 5 * cardStep + 24
                    y: rowTops[index]
                    width: 300
                    height: cardHeight

                    Sprite {
                        objectName: "OrderState" + (parent.index + 1)
                        y: (parent.height - height) / 2
                        width: 48
                        height: 48
                        visible: false
                        atlas: "susunpanel"
                        sprite: "sprite_right"
                    }
                    Label {
                        objectName: "OrderLabel" + (parent.index + 1)
                        x: 60
                        width: 220
                        height: parent.height
                        size: 28
                        bold: true
                        alignLeft: true
                        color: Theme.amount
                    }
                }
            }
            Item {
                objectName: "AlarmClock"
                // At the top right: slid left beside the suggestions, the panel's top left lies
                // under the table's fruit bar.
                x: parent.width - width - 12
                y: 12
                width: 76
                height: 76

                Sprite {
                    anchors.fill: parent
                    atlas: "turntable"
                    sprite: "turn_alarm"
                }
                Label {
                    objectName: "LbTime"
                    x: 12
                    y: 18
                    width: 52
                    height: 40
                    size: 28
                    bold: true
                    color: Theme.ink
                }
                SequentialAnimation {
                    objectName: "shake"
                    loops: Animation.Infinite

                    NumberAnimation { target: parent; property: "rotation"; to: -14; duration: 60 }
                    NumberAnimation { target: parent; property: "rotation"; to: 14; duration: 120 }
                    NumberAnimation { target: parent; property: "rotation"; to: 0; duration: 60 }
                    PauseAnimation { duration: 260 }
                }
            }
            Button {
                objectName: "BtnSwitch"
                x: 70
                y: 436
                width: 220
                look: "blue"
                caption: _txt("Swap middle and back")
            }
            Button {
                objectName: "BtnUseProp"
                x: 320
                y: 436
                width: 220
                look: "plain"
                caption: _txt("Sorter")

                Badge {
                    objectName: "LbTips"
                    x: parent.width - width / 2 - 6
                    y: -10
                }
            }
            Button {
                objectName: "BtnSubmit"
                x: 600
                y: 436
                width: 220
                look: "go"
                caption: _txt("Done")
            }
            Label {
                objectName: "LbDescript"
                x: 30
                y: 506
                width: 840
                height: 56
                size: 21
                wrap: true
                color: Theme.muted
            }
        }

        Item {
            objectName: "SelectView"
            // The suggestions beside the board, over the table while the player arranges.
            property bool mayOverlap: true
            x: 950
            y: 75
            width: 300
            height: 570
            visible: false

            Rectangle {
                anchors.fill: parent
                radius: 24
                color: Theme.panel
                border.color: Theme.trim
                border.width: 3
            }
            Repeater {
                model: 5

                Sprite {
                    required property int index

                    objectName: "Select_" + (index + 1)
                    x: 50
                    y: 16 + index * 110
                    width: 230
                    height: 100
                    atlas: "susunpanel"
                    sprite: "special_normal"

                    Label {
                        objectName: "Label"
                        x: 10
                        y: 6
                        width: parent.width - 20
                        height: parent.height - 12
                        size: 22
                        bold: true
                        wrap: true
                        color: "#2b3680"
                    }
                }
            }
            Sprite {
                objectName: "SelectArrow"
                x: 8
                y: 16 + 50 - height / 2
                width: 36
                height: 36
                atlas: "susunpanel"
                sprite: "select_arrow"
            }
        }
    }

    // Beside the prop button: what the sorter does.
    Item {
        objectName: "GuideGameView"
        x: 440
        y: 652
        width: 400
        height: 62
        visible: false

        Item {
            objectName: "GuideTips"
            anchors.fill: parent

            Sprite {
                anchors.fill: parent
                atlas: "susunpanel"
                sprite: "guide_bubble"
            }
            Label {
                objectName: "Label"
                x: 14
                y: 8
                width: parent.width - 28
                height: parent.height - 16
                size: 20
                wrap: true
                color: Theme.ink
            }
            SequentialAnimation {
                objectName: "tween"
                loops: 3

                NumberAnimation { target: parent; property: "scale"; to: 1.08; duration: 300 }
                NumberAnimation { target: parent; property: "scale"; to: 1; duration: 300 }
            }
        }
    }
}
