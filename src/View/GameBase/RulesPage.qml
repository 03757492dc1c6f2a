// One page of a rules sheet with tabs: titled blocks, one under the other, hidden until its tab is
// chosen. Further children follow the blocks.
import QtQuick
import Kit

Column {
    property var blocks: []

    y: 84
    width: parent.width
    spacing: 18
    visible: false

    Repeater {
        model: parent.blocks

        Column {
            required property int index
            required property var modelData

            objectName: "Label_" + (index + 1)
            width: parent.width
            spacing: 4

            Label {
                width: parent.width
                height: 34
                size: 23
                bold: true
                alignLeft: true
                color: Theme.amount
                caption: parent.modelData.title
            }
            Label {
                objectName: "Label"
                width: parent.width
                size: 20
                wrap: true
                fontSizeMode: Text.FixedSize
                alignLeft: true
                caption: parent.modelData.text
            }
        }
    }
}
