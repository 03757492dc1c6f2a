// The tabs over the pages of a rules sheet, "Tab1" onwards, one for each caption.
import QtQuick
import Kit

Row {
    property var captions: []

    objectName: "Tabs"
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 12

    Repeater {
        model: parent.captions

        Tab {
            required property int index
            required property string modelData

            objectName: "Tab" + (index + 1)
            width: 230
            height: 60
            caption: modelData
        }
    }
}
