// The four bet areas of a banker hall, one for each hand that plays against the banker's.
import QtQuick
import Kit

FullView {
    objectName: "BetTableLayer"

    Repeater {
        model: 4

        BetArea {
            required property int index

            objectName: `Area_${index + 1}`
            x: 92 + index * 280
            y: 270
            caption: _txt("Area %s").replace("%s", index + 1)
        }
    }
}
