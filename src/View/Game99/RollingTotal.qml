// The total on the table, as a counter whose digits roll. "Digit_0" is the units column.
import QtQuick
import Kit

Rectangle {
    id: total

    // How many columns are in use.
    property int length: 1
    // Between the digit groups, as amounts are written in the language played.
    property string groupMark: ","

    width: Math.max(132, columns.width + 72)
    height: 42
    radius: height / 2
    color: "#a0061a14"

    Coin {
        x: 6
        y: 5
    }
    Row {
        id: columns
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 14
        layoutDirection: Qt.RightToLeft

        Repeater {
            model: 19

            Item {
                id: column

                required property int index
                // The digit in view, counted on past 9, and a fraction of the way to the next.
                property real roll: 0
                readonly property bool hasComma: index > 0 && index % 3 === 0

                objectName: `Digit_${index}`
                width: hasComma ? 21 : 14
                height: 28
                visible: index < total.length
                clip: true

                Repeater {
                    model: column.visible ? 2 : 0

                    Label {
                        required property int index

                        y: (index - column.roll % 1) * height
                        height: column.height
                        visible: y < height
                        bold: true
                        color: Theme.amount
                        caption: (Math.floor(column.roll) + index) % 10 + (column.hasComma ? total.groupMark : "")
                    }
                }
            }
        }
    }
}
