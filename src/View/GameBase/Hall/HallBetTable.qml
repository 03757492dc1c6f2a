// The four bet areas of a banker hall, one for each hand that plays against the banker's, under
// their totals.
import QtQuick
import Kit

FullView {
    objectName: "BetTableLayer"

    Repeater {
        model: 4

        BetArea {
            required property int index

            objectName: `Area_${index + 1}`
            x: 132 + index * 256
            y: 326
            width: 246
            height: 206
            // Just below the area, clear of its totals, its hand and the chip selector.
            chipsAt: Qt.point(width / 2, height + 33)
        }
    }
}
