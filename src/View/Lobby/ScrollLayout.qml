// The plain lobby: one list across the screen, led by the main game.
import QtQuick
import Kit

Item {
    id: layout

    required property var product
    required property var games

    ScrollArea {
        objectName: "ScrollView"
        y: 170
        width: 1280
        height: 420
        sideways: true
        contentWidth: columns.width + 2 * columns.x

        GameColumns {
            id: columns
            x: 56
            games: layout.games
            tallGames: [layout.games[0]]
            pitch: 260
        }
    }
}
