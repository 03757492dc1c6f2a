// The own profile's second tab: how many of each tool the player holds, and the way to buy more.
import QtQuick
import Kit

Panel {
    sunken: true

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        columns: 2
        spacing: 14

        component Counter: Panel {
            property alias sprite: icon.sprite
            property alias caption: name.caption

            width: 254
            height: 128

            Sprite {
                id: icon
                x: 14
                y: 24
                width: 80
                height: 80
                atlas: "reward"
            }
            Label {
                id: name
                x: 102
                y: 18
                width: 140
                height: 44
                size: 20
                wrap: true
                alignLeft: true
                color: Theme.muted
            }
            Label {
                objectName: "LbCount"
                x: 102
                y: 66
                width: 140
                height: 44
                size: 30
                bold: true
                alignLeft: true
                color: Theme.amount
            }
        }

        Counter {
            objectName: "Item_1"
            sprite: "sortcard"
            caption: _txt("Card sorters")
        }
        Counter {
            objectName: "Item_2"
            sprite: "horn"
            caption: _txt("Horns")
        }
        Counter {
            objectName: "Item_3"
            sprite: "remi_note"
            caption: _txt("Remi notes")
        }
        Counter {
            objectName: "Item_4"
            sprite: "gaple_note"
            caption: _txt("Gaple notes")
        }
    }
    Button {
        objectName: "BtnAddItem"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 86
        width: 300
        caption: _txt("Buy items")
    }
}
