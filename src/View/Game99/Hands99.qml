// The tile layer: the heap before the dealer, and a hand on the felt before each position.
import QtQuick
import Kit

FullView {
    objectName: "PokerLayer"

    Item {
        objectName: "PokerHeap"
        x: 640
        y: 140
    }
    FullView {
        objectName: "PokerMark"

        Hand99 {
            objectName: "Poker_0"
            at: Qt.point(546, 496)
            ownAt: Qt.point(712, 524)

            Rectangle {
                id: glow
                objectName: "PromptEffectBg"
                anchors.centerIn: parent
                width: 268
                height: 134
                radius: 12
                visible: false
                color: "#50ffd966"
                border.color: Theme.amount
                border.width: 3

                SequentialAnimation on opacity {
                    running: glow.visible
                    loops: Animation.Infinite

                    NumberAnimation { to: 0.35; duration: 500 }
                    NumberAnimation { to: 1; duration: 500 }
                }
            }
            Badge {
                objectName: "Prompt"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 70
                visible: false
                size: 16
                color: Theme.shade
                caption: _txt("Tap to change the pairs")
            }
        }
        Hand99 { objectName: "Poker_1"; at: Qt.point(378, 412) }
        Hand99 { objectName: "Poker_2"; at: Qt.point(290, 314) }
        Hand99 { objectName: "Poker_3"; at: Qt.point(446, 242) }
        Hand99 { objectName: "Poker_4"; at: Qt.point(834, 242) }
        Hand99 { objectName: "Poker_5"; at: Qt.point(990, 314) }
        Hand99 { objectName: "Poker_6"; at: Qt.point(902, 412) }
    }
}
