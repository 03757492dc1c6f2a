// The lobby with the big play-now button and a list of three columns that turns by pages.
import QtQuick
import Kit

Item {
    id: layout

    required property var product
    required property var games
    readonly property int pitch: product.pageWidth / 2
    // Wider pages have room for the wealth strip as their first column; else it stands at the left.
    readonly property bool holdsStrip: product.hasRank && pitch > 246
    readonly property bool stripAtLeft: product.hasRank && !holdsStrip
    // The page arrows stand in the gaps beside the list, clear of the tiles.
    readonly property int arrowSize: 40

    GamePlate {
        id: playNow
        objectName: "GamePlayNow"
        x: layout.stripAtLeft ? 164 : 44
        y: 170
        width: list.x - x - layout.arrowSize - 8
        height: layout.product.hasBigMatch ? 296 : 420
        game: layout.product.mainGame
        borderColor: Theme.trim

        Sprite {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (name.y - height) / 2 + 8
            width: Math.min(parent.width - 20, name.y + 30)
            height: width
            atlas: "lobby"
            sprite: "game_" + playNow.game
            tint: playNow.shownTint
        }
        Label {
            id: name
            objectName: "LbName"
            x: 16
            y: play.y - height - 6
            width: parent.width - 32
            height: layout.product.hasBigMatch ? 52 : 76
            size: layout.product.hasBigMatch ? 38 : 52
            bold: true
        }
        Sprite {
            id: play
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 22
            width: 250
            height: 68
            atlas: "lobby"
            sprite: playNow.enabled ? "play_now" : "play_now_off"
        }
        TableSelectButton {}
    }
    GamePlate {
        id: tournament
        objectName: "Tournament"
        x: playNow.x
        y: 480
        width: playNow.width
        height: 110
        visible: layout.product.hasBigMatch
        game: 18

        Sprite {
            x: parent.width - 130
            y: -2
            width: 114
            height: 114
            atlas: "lobby"
            sprite: "game_18"
            tint: tournament.shownTint
        }
        Sprite {
            objectName: "NameSprite"
            x: 24
            y: 34
            width: parent.width - 170
            height: 52
            atlas: "lobby"
        }
    }
    ScrollArea {
        id: list
        objectName: "ScrollView"
        x: 1236 - width
        y: 170
        width: 3 * layout.pitch - 14
        height: 420
        sideways: true
        contentWidth: width + (layout.product.pageCount - 1) * layout.product.pageWidth
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: 0

        Loader {
            active: layout.holdsStrip
            sourceComponent: WealthStrip {
                objectName: "LobbyRankView"
                width: layout.pitch - 14
            }
        }
        GameColumns {
            x: layout.holdsStrip ? pitch : 0
            games: layout.product.sorts ? [] : layout.games
            tallGames: layout.holdsStrip ? games.slice(0, 3) : games.length % 2 ? games.slice(-1) : []
            pitch: layout.pitch
        }
        // A list that sorts itself has its buttons placed by code, which counts from this point.
        Item {
            x: 19
            y: 208.5

            Repeater {
                model: layout.product.sorts ? layout.games : []

                GameButton {
                    required property int modelData

                    game: modelData
                    width: layout.pitch - 14
                    height: 191
                }
            }
        }
    }
    IconButton {
        objectName: "BtnLeft"
        x: list.x - width - 4
        y: 360
        width: layout.arrowSize
        height: layout.arrowSize
        icon: "chevron_left"
        iconColor: Theme.amount
    }
    IconButton {
        objectName: "BtnRight"
        x: list.x + list.width + 2
        y: 360
        width: layout.arrowSize
        height: layout.arrowSize
        icon: "chevron_right"
        iconColor: Theme.amount
    }
}
