// The Samgong dealer at the head of the table, the anchor where props to the dealer land, and the
// house seat below, whose hand lies in the middle of the felt.
import QtQuick
import Kit
import "../GameBase"

TableDealerView {
    Item {
        objectName: "PropPos"
        x: 640
        y: 96
    }
    Item {
        objectName: "DealSeat"
        x: 640
        y: 196

        Item {
            objectName: "BankerPos"
            x: -96
            y: 0
        }
        GainLabel {
            x: -width / 2
            y: -20
        }
    }
}
