// The dealer at the head of a table, with the tip button and the thank-you bubble.
import QtQuick
import Kit

FullView {
    objectName: "DealerLayer"

    Photo {
        id: dealer
        objectName: "Dealer"
        x: 596
        y: 36
        size: 88
        face: "🤵"
        borderColor: Theme.trim
    }
    Emoji {
        id: hand
        objectName: "Hand"
        x: dealer.x + 70
        y: dealer.y + 66
        size: 38
        text: "✊"
        opacity: knock.running ? 1 : 0

        SequentialAnimation {
            id: knock
            objectName: "frame"
            loops: 2

            NumberAnimation { target: hand; property: "rotation"; to: -35; duration: 180 }
            NumberAnimation { target: hand; property: "rotation"; to: 10; duration: 90 }
        }
    }
    IconButton {
        objectName: "IconLove"
        x: dealer.x - 68
        y: dealer.y - 4
        width: Theme.touch
        height: Theme.touch
        icon: "favorite"
        iconColor: "#ff6b9a"
    }
    Message {
        objectName: "Thanks"
        x: dealer.x + dealer.width + 4
        y: dealer.y + 52 - height
        visible: false
    }
}
