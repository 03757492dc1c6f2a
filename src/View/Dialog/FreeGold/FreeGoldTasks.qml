// The day's tasks, one row each.
import QtQuick
import Kit

Item {
    ScrollArea {
        anchors.fill: parent
        anchors.margins: 14

        Rows {
            objectName: "TaskList"
            rowName: "Task_"
            row: FreeGoldTaskRow {}
            move: Transition {
                NumberAnimation { property: "y"; duration: 200 }
            }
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
