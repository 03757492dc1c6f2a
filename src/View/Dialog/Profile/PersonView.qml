// A player's profile: the card with photo, album, level and gold on the left, gifts or items on
// the right, and above it the name editor and the photo viewer.
import QtQuick
import Kit

FullView {
    property alias openness: frame.openness

    DialogFrame {
        id: frame
        title: _txt("Profile")
        windowWidth: 1120
        windowHeight: 650

        PersonCard {
            objectName: "PlayerPanel"
            width: 486
            height: parent.height
        }
        Item {
            x: 506
            width: parent.width - x
            height: parent.height

            Tab {
                objectName: "Tab_1"
                width: parent.width / 2 - 6
                height: 56
                caption: _txt("Gifts")
            }
            Tab {
                objectName: "Tab_2"
                x: parent.width / 2 + 6
                width: parent.width / 2 - 6
                height: 56
                caption: _txt("Items")
            }
            Label {
                objectName: "LbGiftTitle"
                width: parent.width
                height: 56
                size: 28
                bold: true
                color: Theme.amount
                caption: _txt("Gifts")
            }
            Panel {
                objectName: "GiftPanel"
                y: 68
                width: parent.width
                height: parent.height - y
                sunken: true

                ScrollArea {
                    objectName: "GiftScroll"
                    anchors.fill: parent
                    anchors.margins: 12

                    Rows {
                        objectName: "GiftGrid"
                        rowName: "Gift_"
                        columns: 4
                        spacing: 10
                        row: PersonGiftCell {}
                    }
                }
                Label {
                    objectName: "NoGift"
                    anchors.centerIn: parent
                    width: parent.width - 40
                    height: 60
                    color: Theme.muted
                    caption: _txt("No gifts yet")
                }
            }
            PersonItems {
                objectName: "ItemPanel"
                y: 68
                width: parent.width
                height: parent.height - y
            }
        }
    }
    PersonEditWindow {
        objectName: "EditWindow"
        visible: false
    }
    PhotoViewer {}
}
