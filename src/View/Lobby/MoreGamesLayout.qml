// The lobby with its first games on the screen and the others in a window.
import QtQuick
import Kit

Item {
    id: layout

    required property var product
    required property var games
    readonly property int shownCount: 5
    readonly property bool coversBars: more.visible

    GameColumns {
        x: 56
        y: 170
        games: layout.games.slice(0, layout.shownCount)
        tallGames: games.slice(0, 3)
        pitch: 258
    }
    GamePlate {
        objectName: "BtnMore"
        x: 1088
        y: 170
        width: 136
        height: 420

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            name: "apps"
            size: 76
            color: Theme.amount
        }
        Label {
            x: 8
            y: 216
            width: parent.width - 16
            height: 80
            caption: _txt("More games")
            wrap: true
            bold: true
        }
    }
    FullView {
        id: more

        property real openness: 1

        objectName: "MoreGames"
        visible: false

        Blocker {
            objectName: "ScreenMask"
            color: Theme.shade
            opacity: Math.min(1, more.openness)
        }
        Item {
            x: 131
            y: 146
            width: 1018
            height: 468
            scale: more.openness

            Blocker {
                radius: 30
                color: Theme.panel
                border.color: Theme.trim
                border.width: 2
            }
            ScrollArea {
                objectName: "ScrollView"
                anchors.fill: parent
                anchors.margins: 24
                sideways: true
                contentWidth: others.width

                GameColumns {
                    id: others
                    games: layout.games.slice(layout.shownCount)
                }
            }
        }
    }
}
