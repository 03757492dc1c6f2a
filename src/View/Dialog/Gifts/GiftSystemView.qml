// The gift mall: two tabs for a title, the categories at the left, and the gifts three to a row.
import QtQuick
import Kit
import "../Store"

DialogFrame {
    windowWidth: 1044
    windowHeight: 640
    header: Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        spacing: 10

        Tab {
            objectName: "TabStore"
            width: 250
            height: 58
            caption: _txt("Gift shop")
        }
        Tab {
            objectName: "TabMine"
            width: 250
            height: 58
            caption: _txt("My gifts")
        }
    }

    Item {
        objectName: "Shelf"
        anchors.fill: parent

        ScrollArea {
            objectName: "CategoryColumn"
            width: 200
            height: parent.height

            Rows {
                objectName: "Categories"
                rowName: "Category_"
                row: Tab { width: 200 }
            }
        }
        Panel {
            x: 214
            width: parent.width - x
            height: parent.height
            sunken: true

            RecycledList {
                objectName: "GiftGrid"
                anchors.fill: parent
                anchors.margins: 12
                row: Row {
                    spacing: 10

                    GiftCell {}
                    GiftCell {}
                    GiftCell {}
                }
            }
            Spinner {
                objectName: "GridLoading"
                anchors.centerIn: parent
                visible: false
            }
        }
    }
    Spinner {
        objectName: "Loading"
        anchors.centerIn: parent
    }
    EmptyShelf {
        objectName: "EmptyStore"
        icon: "shopping_basket"
        caption: _txt("No gifts are on sale right now")
    }
    EmptyShelf {
        objectName: "EmptyGifts"
        icon: "card_giftcard"
        caption: _txt("You have no gifts yet")
    }
}
