// A pay mode in the store's column, with its marks on the upper edge, clear of the cell above.
import QtQuick
import Kit

Tappable {
    id: cell

    property bool showsBonus: true

    width: 250
    height: 88

    Panel {
        y: 16
        width: parent.width
        height: 72

        Panel {
            objectName: "Selected"
            anchors.fill: parent
            color: "#34407f"
            border.color: Theme.gold
            border.width: 3
        }
        Sprite {
            objectName: "Sprite"
            anchors.centerIn: parent
            width: 218
            height: 60
            atlas: "store"
        }
    }
    Row {
        x: parent.width - width - 8
        y: 4
        spacing: 4

        Sprite {
            objectName: "HotIcon"
            width: 58
            height: 26
            atlas: "store"
            sprite: "img_hot"
        }
        Badge {
            objectName: "MultpleLabel"
            size: 15
            color: Theme.go
            visible: cell.showsBonus && caption !== ""
        }
    }
}
