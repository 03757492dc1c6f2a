// The bubble that sells a tool. A tap beside it closes it.
import QtQuick
import Kit

FullView {
    id: view

    readonly property int itemOffset: 10
    property real openness: 1

    Blocker { objectName: "BtnClose" }
    // Its centre is the arrow's tip.
    Item {
        id: arrow
        objectName: "PropPayArrow"
        width: 2
        height: 2
        scale: view.openness

        Rectangle {
            x: -11
            y: -28
            width: 24
            height: 24
            rotation: 45
            color: Theme.trim
        }
        Item {
            objectName: "PropPayBg"
            // Centred on the arrow, as far as the stage lets it.
            x: Math.max(view.itemOffset - arrow.x,
                        Math.min(1 - width / 2, view.width - view.itemOffset - arrow.x - width))
            y: -height - 14
            width: parts.width + 2 * view.itemOffset
            height: 84

            Blocker {
                radius: 18
                color: Theme.panel
                border.color: Theme.trim
                border.width: 2
            }
            Row {
                id: parts
                anchors.centerIn: parent
                spacing: view.itemOffset

                Sprite { objectName: "PropIcon"; atlas: "store" }
                Label { objectName: "LbProp"; height: 64; bold: true }
                Button { objectName: "BtnBuy"; width: 160; look: "go" }
            }
        }
    }
}
