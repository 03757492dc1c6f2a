// The numbered steps of a hand, on a rules sheet.
import QtQuick
import Kit

Column {
    id: list

    property var steps: []

    spacing: 16

    Repeater {
        model: list.steps

        Row {
            required property int index
            required property string modelData

            spacing: 12

            Badge {
                width: height
                color: Theme.gold
                textColor: Theme.ink
                caption: String(parent.index + 1)
            }
            Label {
                width: list.width - 44
                size: 21
                wrap: true
                fontSizeMode: Text.FixedSize
                alignLeft: true
                caption: parent.modelData
            }
        }
    }
}
