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

    // The seat's centre; from there, its bet, the dealer button and the cards that it shows at the
    // showdown, beside the photo; the side that faces the middle. Nothing of a seat lies on its
    // neighbours' at either size of table, nor in the strip above the photo where a winner's gain
    // rises.
    readonly property var spots: [
        { at: Qt.point(606, 510), bet: Qt.point(0, -66), button: Qt.point(-88, 64), shown: Qt.point(134, -33), inward: 1 },
        { at: Qt.point(285, 516), bet: Qt.point(75, -68), button: Qt.point(-62, -52), shown: Qt.point(114, 9), inward: 1 },
        { at: Qt.point(111, 414), bet: Qt.point(154, -57), button: Qt.point(-88, 64), shown: Qt.point(100, -41), inward: 1 },
        { at: Qt.point(170, 220), bet: Qt.point(126, 50), button: Qt.point(-88, 64), shown: Qt.point(100, -44), inward: 1 },
        { at: Qt.point(425, 154), bet: Qt.point(0, 100), button: Qt.point(-84, 64), shown: Qt.point(100, -16), inward: 1 },
        { at: Qt.point(855, 154), bet: Qt.point(0, 100), button: Qt.point(84, 64), shown: Qt.point(-100, -16), inward: -1 },
        { at: Qt.point(1110, 220), bet: Qt.point(-126, 50), button: Qt.point(88, 64), shown: Qt.point(-100, -44), inward: -1 },
        { at: Qt.point(1169, 414), bet: Qt.point(-154, -57), button: Qt.point(88, 64), shown: Qt.point(-100, -41), inward: -1 },
        { at: Qt.point(995, 516), bet: Qt.point(-75, -68), button: Qt.point(62, -52), shown: Qt.point(-114, 9), inward: -1 }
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
                    shown: table.spotOf(index).shown
                    inward: table.spotOf(index).inward
                }
            }
        }
    }
    // Over the cards, so that a card dealt past the pots leaves their figures readable; a little
    // below the middle, so that the pots' row stays clear of the top seats' name plates.
    PokerPonds { y: 14 }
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
    MatchLayer { promptY: 392 }
    FullView {
        objectName: "EffectLayer"

        // Under the player's own seat, clear of the dealer, the board and the cards that the
        // seats show; the turn buttons are gone by the showdown.
        Sprite {
            objectName: "EffectWin"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 614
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
