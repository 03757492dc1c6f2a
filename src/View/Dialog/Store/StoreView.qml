// The store: tabs above, pay modes at the left, the goods, and the prepaid-card entry below.
import QtQuick
import Kit

DialogFrame {
    id: store

    property bool showsBonuses: true

    title: _txt("Store")
    windowWidth: 1140
    windowHeight: 672
    header: [
        Rectangle {
            x: 24
            y: 20
            width: 270
            height: 48
            radius: height / 2
            color: Theme.well
            border.color: Theme.line

            Coin {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
            }
            Label {
                objectName: "LbMoney"
                x: 52
                width: parent.width - 66
                height: parent.height
                bold: true
                alignLeft: true
                color: Theme.amount
            }
        },
        Row {
            x: parent.width - width - 100
            y: 14
            spacing: 10

            IconButton {
                objectName: "BtnFeedback"
                icon: "headset_mic"
            }
            IconButton {
                objectName: "BtnRecord"
                icon: "receipt"
            }
            IconButton {
                objectName: "BtnHelp"
                icon: "help_outline"
            }
        }
    ]

    Rows {
        id: tabs
        objectName: "BtnTabs"
        columns: -1
        rows: 1
        row: Tab {
            width: 170
            height: Theme.touch
        }
    }
    Item {
        objectName: "IconHint"
        x: tabs.width + 20
        width: parent.width - x
        height: Theme.touch

        Label {
            objectName: "LbVIPHint"
            width: parent.width - details.width - 6
            height: parent.height
            size: 21
            alignRight: true
        }
        Tappable {
            id: details
            objectName: "BtnDetaile"
            x: parent.width - width
            width: link.implicitWidth + 20
            height: parent.height

            Label {
                id: link
                anchors.centerIn: parent
                size: 21
                bold: true
                font.underline: true
                color: Theme.amount
                caption: _txt("Details")
            }
        }
    }
    ScrollArea {
        id: modes
        objectName: "PaymodeColumn"
        y: 68
        width: 250
        height: parent.height - y
        visible: false

        Rows {
            objectName: "PaymodeList"
            spacing: 0
            row: PaymodeCell { showsBonus: store.showsBonuses }
        }
    }
    Panel {
        id: shelf
        x: modes.visible ? modes.width + 12 : 0
        y: 68
        width: parent.width - x
        height: parent.height - y - (card.visible ? card.height + 12 : 0)
        sunken: true

        RecycledList {
            objectName: "GoldList"
            anchors.fill: parent
            anchors.margins: 12
            rowName: "Goods_"
            row: GoldRow {}
        }
        RecycledList {
            objectName: "PropList"
            anchors.fill: parent
            anchors.margins: 12
            visible: false
            rowName: "Goods_"
            row: PropRow {}
        }
        Spinner {
            objectName: "Loading"
            anchors.centerIn: parent
            visible: false
        }
        EmptyShelf {
            objectName: "Comesoon"
            icon: "shopping_basket"
            caption: _txt("Coming soon")
        }
    }
    Item {
        id: card
        objectName: "CardEntry"
        x: shelf.x
        y: parent.height - height
        width: shelf.width
        height: Theme.touch
        visible: false

        Input {
            objectName: "Serial2Input"
            width: parent.width - send.width - 42
            maximumLength: 64
            placeholderText: _txt("Prepaid card number")
        }
        Button {
            id: send
            objectName: "BtnSend"
            x: parent.width - width - 30
            width: 206
            height: parent.height
            look: "blue"
            caption: _txt("Redeem card")
        }
    }
}
