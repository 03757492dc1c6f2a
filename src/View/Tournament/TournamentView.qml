// The tournament hall. Its four panels slide in from the edges as `reveal` rises.
import QtQuick
import Kit
import "../Lobby"

FullView {
    id: hall

    property real openness: 1
    property real reveal: 0
    // Without a list of matches only the top bar comes in.
    property bool hasMatches: false
    readonly property real away: 1 - Math.min(reveal, openness)
    readonly property bool showsLists: hasMatches && away < 1

    component GameTab: Tab {
        id: tab

        property alias name: gameName.caption

        width: 236
        height: 104

        Sprite {
            objectName: "TabIcon"
            x: 14
            y: 28
            width: 48
            height: 48
            atlas: "tournament"
            sprite: tab.selected ? "tab_on_sng" : "tab_off_sng"
        }
        Label {
            id: gameName
            objectName: "TabGameName"
            x: 70
            width: 158
            height: parent.height
            size: 25
            bold: true
            alignLeft: true
            color: tab.selected ? Theme.ink : Theme.muted
        }
    }

    opacity: Math.min(1, openness)

    Backdrop { color: "#43307e" }
    Blocker {}
    Rectangle {
        objectName: "Top"
        y: -hall.away * height
        width: parent.width
        height: 96
        visible: hall.away < 1
        color: "#a00b1026"

        IconButton {
            objectName: "BtnClose"
            x: 24
            y: 18
            icon: "arrow_back"
        }
        Row {
            x: 104
            spacing: 16

            Label {
                height: 96
                size: 36
                bold: true
                color: Theme.amount
                caption: _txt("Tournament")
            }
            Badge {
                objectName: "LbTitle"
                y: 27
                visible: caption !== ""
                size: 24
                color: Theme.blue
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 18
            spacing: 16

            Item {
                objectName: "MyGoldInfo"
                y: 2
                width: 256
                height: 56

                GoldPill {
                    objectName: "BtnAddGold"
                    labelName: "LbGold"
                }
            }
            IconButton {
                objectName: "BtnAchievement"
                icon: "military_tech"

                RedDot { objectName: "RedDot" }
            }
            IconButton {
                objectName: "BtnEmail"
                icon: "mail"

                RedDot { objectName: "RedDot" }
            }
            IconButton {
                objectName: "BtnHelp"
                icon: "help_outline"
            }
        }
    }
    Column {
        objectName: "LeftTabs"
        x: 24 - hall.away * 260
        y: 112
        visible: hall.showsLists
        spacing: 12

        GameTab {
            objectName: "Tab_1"
            name: "Domino QQ"
        }
        GameTab {
            objectName: "Tab_2"
            name: "Texas Poker"
        }
    }
    Panel {
        objectName: "MainView"
        x: 276 + hall.away * 1004
        y: 112
        width: 980
        height: 492
        visible: hall.showsLists
        sunken: true

        RecycledList {
            id: matches
            objectName: "MatchList"
            anchors.fill: parent
            anchors.margins: 12
            rowName: "Match_"
            row: MatchRow {}
        }
        EmptyHint {
            visible: matches.count === 0 && !listLoading.visible
            caption: _txt("No matches to show")
        }
        Spinner {
            id: listLoading
            objectName: "Loading"
            anchors.centerIn: parent
            visible: false
        }
    }
    Rectangle {
        objectName: "Bottom"
        y: 620 + hall.away * height
        width: parent.width
        height: 100
        visible: hall.showsLists
        color: "#c00b1026"

        Row {
            x: 32
            spacing: 14

            Emoji {
                y: 24
                size: 52
                text: "🏅"
            }
            Label {
                height: 100
                color: Theme.muted
                caption: _txt("My rank")
            }
            Label {
                objectName: "LbRank"
                height: 100
                rightPadding: 30
                size: 38
                bold: true
            }
            Label {
                objectName: "LbRewardDesc"
                height: 100
                color: Theme.muted
            }
            Label {
                objectName: "LbReward"
                width: Math.max(0, 950 - x)
                height: 100
                size: 30
                bold: true
                alignLeft: true
                color: Theme.amount
            }
        }
        Button {
            objectName: "BtnRanking"
            x: 1006
            y: 18
            width: 250
            look: "blue"
            caption: _txt("Points rank")
        }
    }
    Spinner {
        objectName: "Loading"
        anchors.centerIn: parent
    }
    Label {
        objectName: "NoTournament"
        anchors.centerIn: parent
        width: 860
        height: 400
        visible: false
        size: 32
        wrap: true
    }
}
