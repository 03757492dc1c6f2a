// A list of records, each an icon and a line of text.
import QtQuick
import Kit

RecycledList {
    width: 834
    height: 416
    spacing: 8
    row: Panel {
        height: 68

        Sprite { objectName: "Icon"; x: 14; y: 12; width: 44; height: 44; atlas: "bank" }
        Label {
            objectName: "LbText"
            anchors.fill: parent
            anchors.leftMargin: 74
            anchors.rightMargin: 18
            size: 22
            alignLeft: true
            mayElide: true
        }
    }
}
