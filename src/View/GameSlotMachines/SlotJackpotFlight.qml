// A jackpot button's copy that flies in from the winner's seat; it takes no tap.
import QtQuick
import Kit

Sprite {
    width: 76
    height: 76
    atlas: "slotmenu"
    sprite: "btn_mini"

    // It crosses the room from the winner's seat.
    readonly property bool mayOverlap: true
}
