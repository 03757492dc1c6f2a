// The room list: one card for each level of a game. It rises from below the screen.
import QtQuick
import Kit
import Meja.Art

FullView {
    id: view

    property real openness: 1

    z: 3

    FullView {
        y: Math.max(0, 1 - view.openness) * height

        Blocker {}
        Rectangle {
            width: parent.width
            height: 96
            color: "#a00b1026"
        }
        IconButton {
            objectName: "BtnClose"
            x: 24
            y: 18
            icon: "arrow_back"
        }
        Label {
            objectName: "LbTitle"
            x: 104
            width: 700
            height: 96
            size: 36
            bold: true
            alignLeft: true
            color: Theme.amount
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 18
            spacing: 16

            GoldPill {
                objectName: "BtnAddGold"
                y: 2
            }
            IconButton {
                objectName: "BtnHelp"
                icon: "help_outline"
            }
        }
        ScrollArea {
            objectName: "TableList"
            x: 56
            y: 156
            width: 1180
            height: 456

            Rows {
                objectName: "Tables"
                columns: 3
                spacing: 17
                rowName: "Table_"
                row: Tappable {
                    id: card

                    property int place: 0
                    readonly property var colors: [["#22a86e", "#0b5236"], ["#3f63d8", "#1f2f6a"],
                                                   ["#8e44ad", "#451f54"], ["#c8553d", "#5f271c"]][Math.floor(place / 3)]

                    width: 378
                    height: 190

                    Picture {
                        anchors.fill: parent
                        layers: [{ plate: card.colors[0], to: card.colors[1], radius: 0.125,
                                   border: recommended.visible ? String(Theme.trim) : "#50ffffff" }]
                    }
                    Repeater {
                        model: card.place % 3 + 1

                        Chip {
                            required property int index

                            x: 20
                            y: 34 + (card.place % 3) * 5 - index * 10
                            size: 84
                            color: ["#d62839", "#e08a12", "#23263a", "#12908e"][Math.floor(card.place / 3)]
                        }
                    }
                    Label {
                        objectName: "LbStake"
                        x: 116
                        y: 34
                        width: parent.width - x - 24
                        height: 92
                        size: 30
                        bold: true
                        wrap: true
                    }
                    Rectangle {
                        x: 10
                        y: parent.height - 54
                        width: parent.width - 20
                        height: 44
                        radius: 16
                        color: "#600b1026"

                        Label {
                            objectName: "LbCarry"
                            x: 14
                            width: 236
                            height: parent.height
                            size: 19
                            alignLeft: true
                        }
                        Icon {
                            x: 256
                            y: 10
                            name: "person"
                            size: 24
                            color: Theme.muted
                        }
                        Label {
                            objectName: "LbPlayers"
                            x: 284
                            width: 66
                            height: parent.height
                            size: 19
                            alignLeft: true
                        }
                    }
                    Badge {
                        id: recommended
                        objectName: "Recommend"
                        x: parent.width - width - 10
                        y: 8
                        visible: false
                        caption: _txt("Recommended")
                        size: 16
                        color: Theme.gold
                        textColor: Theme.ink
                    }
                }
            }
        }
        Rectangle {
            y: 620
            width: parent.width
            height: 100
            color: "#c00b1026"
        }
        Button {
            objectName: "BtnQuickPlay"
            x: 490
            y: 636
            width: 300
            height: 70
            size: 28
            caption: _txt("Quick play")
        }
        Button {
            objectName: "BtnSwitch"
            x: 984
            y: 639
            width: 240
            look: "blue"

            Icon {
                x: 14
                y: 15
                name: "swap_horiz"
                size: 30
            }
        }
    }
}
