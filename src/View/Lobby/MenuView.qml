// The lobby's bottom menu and its "more" panel.
import QtQuick
import Kit

FullView {
    id: menu

    component Entry: Tappable {
        property alias sprite: icon.sprite
        property alias caption: label.caption

        width: 128
        height: 92

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 56
            height: 46

            Sprite {
                id: icon
                objectName: "Icon"
                anchors.fill: parent
                atlas: "lobby"
            }
            RedDot { objectName: "RedDot" }
        }
        Label {
            id: label
            x: 3
            y: 56
            width: parent.width - 6
            height: 30
            size: 19
            color: Theme.muted
        }
    }
    component BarEntry: Entry {
        width: quickGame.visible ? 112 : 132
    }

    z: 2

    Blocker {
        objectName: "CloseArea"
        visible: false
    }
    Rectangle {
        y: 620
        width: parent.width
        height: 100
        color: "#c00b1026"

        Row {
            x: 36
            y: 4

            BarEntry { objectName: "BtnFriends"; sprite: "icon_friends"; caption: _txt("Friends") }
            BarEntry { objectName: "BtnRank"; sprite: "icon_rank"; caption: _txt("Ranking") }
            BarEntry { objectName: "BtnBank"; sprite: "icon_bank"; caption: _txt("Bank") }
            BarEntry { objectName: "BtnVip"; sprite: "icon_vip"; caption: "VIP" }
            BarEntry { objectName: "BtnFreeGold"; sprite: "icon_free"; caption: _txt("Free gold") }
            BarEntry { objectName: "BtnActivity"; sprite: "icon_activity"; caption: _txt("Events") }
            BarEntry {
                id: more
                objectName: "BtnMore"
                sprite: "icon_more_on"
                caption: _txt("More")
            }
        }
        Button {
            id: quickGame
            objectName: "BtnQuickGame"
            x: 836
            y: 18
            width: 190
            look: "go"
            caption: _txt("Quick play")
        }
        Button {
            objectName: "BtnStore"
            x: 1236 - width
            y: 18
            width: quickGame.visible ? 196 : 220
            caption: _txt("Store")

            Badge {
                objectName: "LbPercent"
                x: parent.width - width + 10
                y: -14
                visible: false
            }
        }
    }
    Item {
        objectName: "MorePanel"
        x: 36 + more.x + (more.width - width) / 2
        y: 496
        width: entries.width + 24
        height: 116
        visible: false
        transformOrigin: Item.Bottom

        Blocker {
            radius: 22
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Row {
            id: entries
            x: 12
            y: 14

            Entry { objectName: "BtnSettings"; sprite: "icon_settings"; caption: _txt("Settings") }
            Entry { objectName: "BtnFeedback"; sprite: "icon_feedback"; caption: _txt("Feedback") }
            Entry { objectName: "BtnRebate"; sprite: "icon_rebate"; caption: _txt("Top-up bonus") }
            Entry { objectName: "BtnHorn"; sprite: "icon_horn"; caption: _txt("Horn") }
            Entry { objectName: "BtnFans"; sprite: "icon_fans"; caption: _txt("Fan page") }
        }
    }
}
