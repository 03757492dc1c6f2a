// The plain lobby: one list across the screen, led by the main game.
import QtQuick
import Kit

Item {
    id: layout

    required property var product
    required property var games

    // The list keeps clear of the screen's edges, and five columns fill it whole at rest.
    ScrollArea {
        objectName: "ScrollView"
        x: 44
        y: 170
        width: 1192
        height: 420
        sideways: true
        contentWidth: columns.width

        GameColumns {
            id: columns
            games: layout.games
            tallGames: [layout.games[0]]
            pitch: 240
        }
    }
}
