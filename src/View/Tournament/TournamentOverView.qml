// The end of a season: a cup at first, and then its podium, four more players and the own rank.
import QtQuick
import Kit

Popup {
    component Winner: Panel {
        id: winner

        property alias crown: crown.sprite

        width: 300
        height: 190
        visible: false
        color: Theme.cream

        Sprite {
            id: crown
            x: 26
            y: 8
            width: 52
            height: 52
            atlas: "tournament"
        }
        Photo {
            objectName: "PlayerPhoto"
            x: 14
            y: 56
        }
        Label {
            objectName: "PlayerName"
            x: 12
            y: 140
            width: 276
            height: 40
            bold: true
            mayElide: true
            color: Theme.ink
        }
        Label {
            objectName: "integral"
            x: 102
            y: 40
            width: 190
            height: 40
            size: 22
            bold: true
            alignLeft: true
        }
        Label {
            objectName: "award"
            x: 102
            y: 82
            width: 190
            height: 40
            size: 22
            bold: true
            alignLeft: true
        }
    }
    component Follower: Panel {
        id: follower

        property int place

        objectName: "Player" + place
        x: place % 2 * 472
        y: place < 6 ? 204 : 282
        width: 460
        height: 68
        visible: false

        Label {
            width: 48
            height: parent.height
            bold: true
            caption: follower.place
        }
        Photo {
            objectName: "PlayerPhoto"
            x: 48
            y: 8
            size: 52
        }
        Label {
            objectName: "PlayerName"
            x: 110
            width: 136
            height: parent.height
            size: 21
            alignLeft: true
            mayElide: true
        }
        Icon {
            x: 250
            y: 23
            size: 22
            name: "star"
            color: Theme.go
        }
        Label {
            objectName: "integral"
            x: 276
            width: 70
            height: parent.height
            size: 21
            alignLeft: true
        }
        Label {
            objectName: "award"
            x: 348
            width: 98
            height: parent.height
            size: 21
            bold: true
            alignRight: true
            color: Theme.amount
        }
    }

    Item {
        objectName: "OverView"
        anchors.fill: parent

        Blocker {
            radius: 26
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            spacing: 16

            Label {
                height: 58
                size: 34
                bold: true
                color: Theme.amount
                caption: _txt("The season has ended")
            }
            Badge {
                objectName: "LbTitle"
                y: 8
                visible: caption !== ""
                size: 24
                color: Theme.blue
            }
        }
        Sprite {
            x: 280
            y: 84
            width: 420
            height: 420
            visible: !results.visible
            atlas: "roombox"
            sprite: "rays"

            Emoji {
                anchors.centerIn: parent
                size: 200
                text: "🏆"
            }
        }
        Item {
            id: results
            objectName: "DataView"
            anchors.fill: parent
            visible: false

            Label {
                objectName: "timeLabel"
                y: 72
                width: parent.width
                height: 36
                size: 21
                color: Theme.muted
            }
            Item {
                objectName: "Rank"
                x: 24
                y: 126

                Winner {
                    objectName: "Player1"
                    x: 316
                    border.color: Theme.gold
                    border.width: 5
                    crown: "crown_gold"
                }
                Winner {
                    objectName: "Player2"
                    crown: "crown_silver"
                }
                Winner {
                    objectName: "Player3"
                    x: 632
                    crown: "crown_coppery"
                }
                Follower { place: 4 }
                Follower { place: 5 }
                Follower { place: 6 }
                Follower { place: 7 }
            }
            Row {
                objectName: "LastSeason"
                x: 36
                y: 506
                spacing: 14

                Label {
                    height: 64
                    color: Theme.muted
                    caption: _txt("My rank")
                }
                Label {
                    objectName: "ranking"
                    height: 64
                    size: 38
                    bold: true
                }
                Label {
                    objectName: "noRanking"
                    height: 64
                    bold: true
                    caption: _txt("Not ranked")
                }
            }
        }
        Spinner {
            objectName: "Loading"
            x: 458
            y: 430
            visible: false
        }
        Button {
            objectName: "btn_Check"
            x: results.visible ? 656 : 340
            y: 506
            width: 300
            caption: _txt("See the new season")
        }
        IconButton {
            objectName: "btn_Close"
            x: parent.width - width - 16
            y: 14
            icon: "close"
        }
        Item {
            objectName: "partical"
            anchors.fill: parent

            Particles {
                objectName: "posui"
                anchors.fill: parent
            }
            Particles {
                objectName: "piao"
                anchors.fill: parent
                kind: "coins"
            }
        }
    }
}
