// A banker hall: the dealer and the banker at the head of the table, four bet areas across it with
// their hands above them, six seats on the sides, and the player's own panel and chips below; the
// layers of its controls, back to front.
import QtQuick
import Kit
import "../"
import "../Hall"

FullView {
    property alias cloth: felt.color

    Backdrop {}
    Blocker {}
    Felt {
        id: felt
        x: 120
        y: 110
    }

    HallBetTable {}
    // The chips lie under the totals and the hands, which stay readable over the bets.
    FullView { objectName: "ChipsLayer" }
    Item {
        objectName: "BetTotalLayer"
        x: 140
        y: 330
        width: 1000
        height: 170

        AreaTotal { objectName: "ChipsTotal_1"; x: 0 }
        AreaTotal { objectName: "ChipsTotal_2"; x: 256 }
        AreaTotal { objectName: "ChipsTotal_3"; x: 512 }
        AreaTotal { objectName: "ChipsTotal_4"; x: 768 }
    }
    FullView {
        objectName: "RoomLayer"

        Label {
            objectName: "TableInfo"
            x: 96
            y: 22
            width: 300
            height: 30
            size: 19
            alignLeft: true
            color: Theme.muted
        }
        Label {
            id: prompt
            objectName: "PromptLabel"
            x: 440
            y: 284
            width: 400
            height: 36
            size: 26
            bold: true
            color: "#ffffff"

            data: SequentialAnimation {
                objectName: "tween"
                loops: Animation.Infinite

                NumberAnimation { target: prompt; property: "scale"; to: 1.15; duration: 100 }
                NumberAnimation { target: prompt; property: "scale"; to: 1; duration: 100 }
            }
        }
    }
    // The banker's hand before the dealer, each area's inside its area, under its totals.
    HallHands {
        heapAt: Qt.point(640, 140)
        bankerAt: Qt.point(640, 180)
        areasAt: [Qt.point(255, 402), Qt.point(511, 402), Qt.point(767, 402), Qt.point(1023, 402)]
    }
    HallSeatsLayer { objectName: "PlayerSeats" }
    TableDealerView {}
    HallRecordPanel {}
    FullView {
        objectName: "BetLayer"

        HallChipSelector {
            x: 405
            y: 560
        }
    }
    FullView { objectName: "PropLayer" }
    HallMenuView {}
}
