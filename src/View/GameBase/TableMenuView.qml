// The buttons in the corners of every table, and the menu's drop-down list.
import QtQuick
import Kit

FullView {
    objectName: "MenuLayer"

    IconButton {
        objectName: "BtnMenu"
        x: 20
        y: 18
        icon: "menu"
    }
    IconButton {
        objectName: "BtnPay"
        x: 1200
        y: 18
        icon: "shopping_cart"
    }
    IconButton {
        objectName: "BtnChat"
        x: 20
        y: 640
        icon: "chat"
    }
    IconButton {
        id: chest
        objectName: "BtnChest"
        x: 96
        y: 640
        icon: "card_giftcard"

        RedDot { objectName: "RedDot" }
        // Not a plain child, which would go to the button's face.
        data: SequentialAnimation {
            objectName: "shake"

            NumberAnimation { target: chest; property: "rotation"; to: -16; duration: 80 }
            NumberAnimation { target: chest; property: "rotation"; to: 16; duration: 140 }
            NumberAnimation { target: chest; property: "rotation"; to: -10; duration: 120 }
            NumberAnimation { target: chest; property: "rotation"; to: 0; duration: 80 }
        }
    }
    Sprite {
        id: wifi
        objectName: "Wifi"

        property bool blinking: false

        x: 1079
        y: 33
        width: 30
        height: 30
        atlas: "table"

        SequentialAnimation on opacity {
            running: wifi.blinking
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 0.2; duration: 400 }
            NumberAnimation { to: 1; duration: 400 }
        }
    }
    Label {
        objectName: "Time"
        x: 1116
        y: 33
        height: 30
        size: 19
        color: Theme.muted
    }

    Item {
        objectName: "BtnRoomActivity"
        x: 1194
        y: 94
        width: 72
        height: 72
    }
    Item {
        objectName: "BtnBar"
        x: 14
        y: 94
        width: 72
        height: 72
    }

    Item {
        objectName: "MatchBar"
        anchors.fill: parent
        visible: false

        IconButton {
            objectName: "BtnClose"
            x: 20
            y: 92
            icon: "exit_to_app"
        }
        Column {
            x: 1156
            y: 92
            spacing: 8

            Panel {
                objectName: "RankPlate"
                width: 104
                height: 48
                visible: false
                sunken: true
                border.color: Theme.trim

                Row {
                    anchors.centerIn: parent

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        size: 24
                        name: "emoji_events"
                        color: Theme.gold
                    }
                    Label {
                        id: rank
                        objectName: "LbRank"
                        size: 28
                        bold: true
                        color: Theme.amount
                    }
                    Label {
                        objectName: "LbRank2"
                        anchors.baseline: rank.baseline
                        size: 17
                        color: Theme.amount
                    }
                }
            }
            Tappable {
                objectName: "LbAudience"

                property alias caption: audience.caption

                width: 104
                height: Theme.touch

                Panel {
                    anchors.fill: parent
                    sunken: true
                    border.color: Theme.line
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    size: 26
                    name: "visibility"
                    color: Theme.muted
                }
                Label {
                    id: audience
                    anchors.fill: parent
                    anchors.leftMargin: 40
                    anchors.rightMargin: 8
                    size: 22
                    caption: "0"
                }
            }
        }
    }

    MenuListView { objectName: "ListMenu" }
}
