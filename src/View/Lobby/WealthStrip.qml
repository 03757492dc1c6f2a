// The richest players and, with `hasGifts`, two offers that take turns. A wide strip shows names.
import QtQuick
import Kit

Item {
    id: strip

    property bool hasGifts: false
    readonly property bool isWide: width > 200

    component Gift: Tappable {
        property alias sprite: picture.sprite
        property alias caption: label.caption

        width: 120
        height: 108

        Sprite {
            id: picture
            x: 28
            y: 8
            atlas: "lobby"
        }
        Label {
            id: label
            x: 4
            y: 72
            width: parent.width - 8
            height: 28
            size: 16
            color: Theme.amount
        }
    }

    width: 120
    height: 420

    Item {
        objectName: "RankView"
        width: strip.width
        height: strip.height
        visible: false

        Panel {
            id: board
            objectName: "RankAnchor"
            width: parent.width
            height: strip.hasGifts ? 290 : 420
            radius: 22
            color: Theme.panel
            border.color: Theme.line

            Tappable {
                objectName: "BtnRank"
                width: parent.width
                height: 56

                Label {
                    anchors.fill: parent
                    anchors.margins: 8
                    caption: _txt("Richest")
                    size: 21
                    bold: true
                    color: Theme.amount
                }
            }
            RecycledList {
                id: list
                objectName: "RankList"
                y: 50
                width: parent.width
                height: parent.height - 62
                spacing: 0
                rowName: "Player_"
                row: Item {
                    height: strip.isWide ? 72 : 57

                    Photo {
                        id: photo
                        objectName: "Photo"
                        x: strip.isWide ? 56 : 50
                        anchors.verticalCenter: parent.verticalCenter
                        size: parent.height - 7
                        borderWidth: 2
                    }
                    Sprite {
                        objectName: "Rank"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36
                        height: 36
                        atlas: "lobby"
                    }
                    Label {
                        objectName: "LbName"
                        x: photo.x + photo.width + 10
                        width: parent.width - x - 16
                        height: parent.height
                        visible: strip.isWide
                        size: 20
                        alignLeft: true
                        mayElide: true
                    }
                }

                Item {
                    objectName: "DragView"
                    parent: list
                    anchors.fill: parent
                }
            }
        }
        Loader {
            y: board.height + 10
            active: strip.hasGifts
            sourceComponent: Panel {
                width: strip.width
                height: 120
                radius: 22
                color: Theme.panel
                border.color: Theme.line

                ScrollArea {
                    objectName: "GiftList"
                    width: parent.width
                    height: 108
                    sideways: true
                    boundsBehavior: Flickable.StopAtBounds
                    maximumFlickVelocity: 0

                    Row {
                        Gift {
                            objectName: "Gift_1"
                            sprite: "chest"
                            caption: _txt("神秘宝箱")
                        }
                        Gift {
                            objectName: "Gift_2"
                            sprite: "firstpay"
                            caption: _txt("First top-up")
                        }
                    }
                }
                Row {
                    objectName: "GiftState"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 104
                    spacing: 6

                    Sprite { objectName: "dot_white"; width: 8; height: 8; atlas: "lobby" }
                    Sprite { objectName: "dot_black"; width: 8; height: 8; atlas: "lobby" }
                }
            }
        }
    }
}
