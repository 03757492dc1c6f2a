// The room's large effects over everything: the five-of-a-kind and free-spin banners over the
// reels, and the big-win show, which dims the room, turns its rays and counts the win up in
// steps, with a monster's badge when the spin also took the monster pot. Another player's jackpot
// effects are copies of EffParticleMini and EffOtherMonster, made here as they are needed.
import QtQuick
import Kit

FullView {
    id: effects

    readonly property bool mayOverlap: true

    component Banner: Sprite {
        id: banner

        property alias text: words.caption

        x: 640 - width / 2
        y: 330 - height / 2
        width: 520
        height: 110
        atlas: "slotspin"
        visible: false

        Label {
            id: words
            anchors.fill: parent
            anchors.leftMargin: 30
            anchors.rightMargin: 30
            size: 52
            bold: true
            color: "white"
            style: Text.Outline
            styleColor: "#b0000000"
        }
    }

    Banner {
        id: five
        objectName: "EffFiveOfAKind"
        sprite: "banner_plate"
        text: _txt("FIVE OF A KIND!")

        Particles {
            anchors.centerIn: parent
            width: 640
            height: 400
            kind: "sparkles"
            count: 26
            seconds: 1.2
            looping: true
        }
        SequentialAnimation {
            objectName: "FiveOfAKind"

            PropertyAction { target: five; property: "opacity"; value: 1 }
            NumberAnimation { target: five; property: "scale"; from: 0.2; to: 1.15; duration: 300; easing.type: Easing.OutBack }
            NumberAnimation { target: five; property: "scale"; to: 1; duration: 150 }
            PauseAnimation { duration: 2050 }
            NumberAnimation { target: five; property: "opacity"; to: 0; duration: 400 }
            PropertyAction { target: five; property: "visible"; value: false }
        }
    }
    Banner {
        id: free
        objectName: "EffFreeSpin"
        sprite: "freespin_plate"
        text: _txt("FREE SPINS!")

        SequentialAnimation {
            objectName: "EffFreeSpin"

            PropertyAction { target: free; property: "opacity"; value: 1 }
            NumberAnimation { target: free; property: "scale"; from: 0.2; to: 1.1; duration: 280; easing.type: Easing.OutBack }
            NumberAnimation { target: free; property: "scale"; to: 1; duration: 120 }
            PauseAnimation { duration: 500 }
            NumberAnimation { target: free; property: "opacity"; to: 0; duration: 300 }
            PropertyAction { target: free; property: "visible"; value: false }
        }
    }

    // The big win.
    FullView {
        id: huge
        objectName: "EffectWinHuge"
        visible: false

        Rectangle {
            anchors.fill: parent
            color: "#b8060a1a"
        }
        Item {
            id: main
            objectName: "EffectMain"
            x: 640 - width / 2
            y: 340 - height / 2
            width: 700
            height: 460

            Sprite {
                anchors.centerIn: parent
                width: 680
                height: 680
                atlas: "slotspin"
                sprite: "bigwin_rays"

                RotationAnimation on rotation {
                    from: 0
                    to: 360
                    duration: 12000
                    loops: Animation.Infinite
                    running: huge.visible
                }
            }
            Particles {
                anchors.fill: parent
                kind: "coins"
                looping: true
            }
            Label {
                id: title
                x: 50
                y: 60
                width: parent.width - 100
                height: 110
                size: 88
                bold: true
                color: Theme.gold
                style: Text.Outline
                styleColor: "#7a3b00"
                caption: _txt("BIG WIN")
            }
            Item {
                id: badge
                objectName: "MonsterBadge"
                x: parent.width / 2 - width / 2
                y: 0
                width: 360
                height: 64
                visible: false

                Sprite {
                    anchors.fill: parent
                    atlas: "slotspin"
                    sprite: "jackpot_monster"
                }
                Sprite {
                    x: -30
                    y: -14
                    width: 80
                    height: 80
                    atlas: "slotspin"
                    sprite: "monster_face"
                }
                Label {
                    x: 50
                    width: parent.width - 70
                    height: parent.height
                    size: 30
                    bold: true
                    color: Theme.amount
                    caption: _txt("MONSTER JACKPOT!")
                }
            }
            Sprite {
                x: 60
                y: 200
                width: parent.width - 120
                height: 150
                atlas: "slotspin"
                sprite: "bigwin_plate"
            }
            Label {
                objectName: "LbWin"
                x: 70
                y: 205
                width: parent.width - 140
                height: 140
                size: 96
                bold: true
                color: Theme.amount
                style: Text.Outline
                styleColor: "#7a3b00"
                caption: "0"
            }
        }

        SequentialAnimation {
            objectName: "EffBigWin"

            PropertyAction { target: badge; property: "visible"; value: false }
            NumberAnimation { target: title; property: "scale"; from: 0.2; to: 1.2; duration: 350; easing.type: Easing.OutBack }
            NumberAnimation { target: title; property: "scale"; to: 1; duration: 200 }
        }
        SequentialAnimation {
            objectName: "EffMonster"

            PropertyAction { target: badge; property: "visible"; value: true }
            NumberAnimation { target: badge; property: "scale"; from: 0.2; to: 1.2; duration: 300; easing.type: Easing.OutBack }
            NumberAnimation { target: badge; property: "scale"; to: 1; duration: 200 }
            NumberAnimation { target: title; property: "scale"; to: 1.15; duration: 300 }
            NumberAnimation { target: title; property: "scale"; to: 1; duration: 300 }
        }
        SequentialAnimation {
            objectName: "idle"

            PropertyAction { target: badge; property: "visible"; value: false }
            PropertyAction { target: title; property: "scale"; value: 1 }
        }
    }
}
