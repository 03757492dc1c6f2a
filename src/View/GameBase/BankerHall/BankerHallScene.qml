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
        x: 152
        y: 298
        width: 970
        height: 256

        AreaTotal { objectName: "ChipsTotal_1"; x: 0 }
        AreaTotal { objectName: "ChipsTotal_2"; x: 246 }
        AreaTotal { objectName: "ChipsTotal_3"; x: 492 }
        AreaTotal { objectName: "ChipsTotal_4"; x: 738 }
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
            y: 258
            width: 400
            height: 36
            size: 25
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
    // The banker's hand before the dealer, each area's at the top of its area, under its total.
    HallHands {
        heapAt: Qt.point(640, 130)
        bankerAt: Qt.point(640, 166)
        areasAt: [Qt.point(268, 370), Qt.point(514, 370), Qt.point(760, 370), Qt.point(1006, 370)]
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
