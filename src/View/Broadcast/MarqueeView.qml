// The marquee: above the lobby and the room list, below the more-games window.
import QtQuick
import Kit

FullView {
    z: 4

    Item {
        objectName: "Holder"
        x: 290
        y: 99
        width: 700
        height: Theme.touch
        visible: false

        Tappable {
            objectName: "MarqueeBar"
            width: 700
            height: Theme.touch

            Rectangle {
                anchors.centerIn: parent
                width: parent.width
                height: 40
                radius: 20
                color: "#e00b1026"
                border.color: "#6046507f"
            }
            Icon {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                size: 26
                name: "campaign"
                color: Theme.amount
            }
            Item {
                x: 50
                width: parent.width - 66
                height: parent.height
                clip: true

                Item {
                    // At 0 the text is about to come in, and at 1 it has gone.
                    property real progress: 0

                    objectName: "Strip"
                    x: Math.round(parent.width - progress * (parent.width + width))
                    width: content.x + content.width
                    height: parent.height

                    Label {
                        id: type
                        objectName: "LbType"
                        height: parent.height
                        size: 21
                    }
                    Label {
                        id: sender
                        objectName: "LbSender"
                        x: type.width + (caption ? 8 : 0)
                        height: parent.height
                        size: 21
                        bold: true
                    }
                    Label {
                        id: content
                        objectName: "LbContent"
                        x: sender.x + sender.width + 8
                        height: parent.height
                        size: 21
                    }
                    Tappable {
                        objectName: "BtnSender"
                        x: sender.x - 10
                        width: sender.width + 20
                        height: parent.height
                    }
                }
            }
        }
    }
}
