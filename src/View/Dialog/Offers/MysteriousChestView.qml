// Three chests to choose from, with what one costs or what it held.
import QtQuick
import Kit

DialogFrame {
    title: _txt("神秘宝箱")
    windowWidth: 920
    windowHeight: 620

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -8
        spacing: 14

        Label { height: 60; size: 28; caption: _txt("Win up to") }
        Coin { y: 10; size: 40 }
        Label {
            objectName: "NumLabel1"
            height: 60
            size: 44
            bold: true
            color: Theme.amount
        }
    }
    Panel {
        y: 62
        width: parent.width
        height: 312
        sunken: true
        clip: true

        Row {
            objectName: "Chests"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            spacing: 20

            MysteryChest { objectName: "Chest1" }
            MysteryChest { objectName: "Chest2" }
            MysteryChest { objectName: "Chest3" }
        }
    }
    Label {
        id: price
        objectName: "PromptLabel"
        y: 450
        width: parent.width
        height: 44
    }
    Label {
        y: 394
        width: parent.width
        height: 50
        visible: price.visible
        size: 30
        bold: true
        caption: _txt("Tap a chest to buy it")
    }
    Label {
        objectName: "PromptLabel2"
        y: 384
        width: parent.width
        height: 48
        size: 26
    }
    Button {
        objectName: "BtnRefresh"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        caption: _txt("Once more")
    }
}
