// The four bet areas of a banker hall, one for each hand that plays against the banker's. Each area
// holds, from the top, its total, its hand, a field where the bets lie, and the player's own bet
// and result; they keep clear of the side seats' gifts.
import QtQuick
import Kit

FullView {
    objectName: "BetTableLayer"

    Repeater {
        model: 4

        BetArea {
            required property int index

            objectName: `Area_${index + 1}`
            x: 152 + index * 246
            y: 298
            width: 232
            height: 256
            // The middle of the field between the hand's points and the player's own bet.
            chipsAt: Qt.point(width / 2, 170)
        }
    }
}
