// The hold'em table: nine places around the felt, clockwise from the bottom, and the layers of its
// controls, back to front. A skin sets the two colours.
import QtQuick
import Kit
import "../GameBase"

FullView {
    id: table

    property alias cloth: felt.color
    property alias glow: backdrop.color
    // Code sets it before it reads the places.
    property int seatCount: 9

    // The seat's centre; from there, its bet and the dealer button; the side that faces the middle.
    readonly property var spots: [
        { at: Qt.point(570, 510), bet: Qt.point(0, -80), button: Qt.point(-76, -36), inward: 1 },
        { at: Qt.point(320, 500), bet: Qt.point(50, -82), button: Qt.point(76, -42), inward: 1 },
        { at: Qt.point(124, 400), bet: Qt.point(146, -30), button: Qt.point(70, -46), inward: 1 },
        { at: Qt.point(180, 222), bet: Qt.point(126, 50), button: Qt.point(94, 88), inward: 1 },
        { at: Qt.point(396, 112), bet: Qt.point(16, 114), button: Qt.point(90, 64), inward: 1 },
        { at: Qt.point(884, 112), bet: Qt.point(-16, 114), button: Qt.point(-90, 64), inward: -1 },
        { at: Qt.point(1100, 222), bet: Qt.point(-126, 50), button: Qt.point(-94, 88), inward: -1 },
        { at: Qt.point(1156, 400), bet: Qt.point(-146, -30), button: Qt.point(-70, -46), inward: -1 },
        { at: Qt.point(960, 500), bet: Qt.point(-50, -82), button: Qt.point(-76, -42), inward: -1 }
    ]

    // Six seats use the places 0, 1, 2, 5, 7 and 8, and spread out over the free spots.
    function spotOf(place) {
        return spots[seatCount === 6 ? [0, 2, 4, 4, 4, 5, 6, 7, 8][place] : place]
    }

    component RoomLabel: Label {
        x: 96
        height: 26
        size: 19
        visible: false
        alignLeft: true
        color: Theme.muted
    }

    Backdrop { id: backdrop }
    Blocker {}
    Felt {
        id: felt
        x: 120
        y: 110
    }

    RoomPanel {
        RoomLabel {
            objectName: "LbLevel"
            y: 20
            width: 420
        }
        RoomLabel {
            objectName: "LbRoom"
            y: 46
            width: 190
        }
    }
    PokerPonds {}
    FullView {
        objectName: "SeatsLayer"

        SpecialWin {}
        Repeater {
            model: table.spots.length

            RingSeatView {
                required property int index
                readonly property var spot: table.spotOf(index)

                objectName: `PlayerSeat_${index}`
                at: spot.at
                betAt: spot.bet
                bankerAt: spot.button
                giftSide: -spot.inward
                giftReach: 76
            }
        }
    }
    TableDealerView {}
    FullView {
        objectName: "PokerLayer"

        Item {
            objectName: "PokerHeap"
            x: 640
            y: 140
        }
        Item {
            objectName: "PokerPublic"
            x: 640
            y: 334
        }
        FullView {
            objectName: "PokerMark"

            Repeater {
                model: table.spots.length

                HoleCards {
                    required property int index

                    objectName: `Poker_${index}`
                    at: table.spotOf(index).at
                    inward: table.spotOf(index).inward
                }
            }
        }
    }
    FullView { objectName: "ChipsLayer" }
    WaitPanels {}
    ActionPanel {
        Repeater {
            model: 3

            Button {
                required property int index

                objectName: `BtnRaise_${index + 1}`
                x: 190 + 146 * index
                y: 640
                width: 136
                visible: false
                size: 22
                look: "blue"
            }
        }
    }
    MatchLayer {}
    FullView {
        objectName: "EffectLayer"

        Sprite {
            objectName: "EffectWin"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 122
            width: 330
            height: 68
            visible: false
            atlas: "holdem"
            sprite: "you_win"
        }
    }
    FullView { objectName: "PropLayer" }
    TableMenuView {}
}
