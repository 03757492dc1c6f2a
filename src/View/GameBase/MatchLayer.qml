// A tournament table's announcements: the flash at the start, and the notice of higher stakes.
import QtQuick
import Kit
import "../Reward"

FullView {
    objectName: "MatchLayer"

    // Where the notice stands: clear of the pot and the bets, which each table lays out its own way.
    property real promptY: 243

    Sprite {
        objectName: "EffYellow"
        anchors.centerIn: title
        width: 520
        height: 520
        visible: false
        atlas: "betting"
        sprite: "match_glow"
    }
    RibbonTitle {
        id: title
        objectName: "MatchStart"
        x: 340
        y: 260
        visible: false
        atlas: "betting"
        sprite: "match_start"
    }
    Badge {
        objectName: "LbPrompt"
        anchors.horizontalCenter: parent.horizontalCenter
        y: promptY
        visible: false
        size: 22
        color: Theme.shade
        textColor: Theme.amount
    }
}
