// The day's tasks, one row each.
import QtQuick
import Kit

Item {
    ScrollArea {
        anchors.fill: parent
        anchors.margins: 14

        // Code places the rows, and slides them up when one leaves.
        Item {
            objectName: "TaskList"

            property Component row: FreeGoldTaskRow {}
            property string rowName: "Task_"

            width: 838
            height: 80
        }
    }
    Label {
        objectName: "CompleteLabel"
        anchors.centerIn: parent
        width: parent.width - 80
        height: 60
        color: Theme.muted
        caption: _txt("Every task of today is done. Come back tomorrow!")
        visible: false
    }
}
