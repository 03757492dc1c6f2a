// One tab of the lottery records: its entries top down, or a notice when there are none.
import QtQuick
import Kit

Item {
    property alias notice: empty.caption

    Panel {
        anchors.fill: parent
        sunken: true
    }
    ScrollArea {
        objectName: "Scroll"
        anchors.fill: parent
        anchors.margins: 12

        Rows {
            objectName: "Rows"
            width: parent.width
            spacing: 10
            row: IndianaRecordRow {}
        }
    }
    Label {
        id: empty
        objectName: "Empty"
        anchors.centerIn: parent
        width: 700
        height: 40
        size: 26
        color: Theme.muted
        visible: false
    }
}
