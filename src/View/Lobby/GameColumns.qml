// Game buttons in two rows, column by column. A tall one has a column to itself.
import QtQuick

Flow {
    id: columns

    property var games: []
    property var tallGames: []
    property int pitch: 246

    height: 420
    flow: Flow.TopToBottom
    spacing: 14

    Repeater {
        model: columns.games

        GameButton {
            required property int modelData

            game: modelData
            width: columns.pitch - columns.spacing
            height: columns.tallGames.includes(game) ? columns.height : (columns.height - columns.spacing) / 2
        }
    }
}
