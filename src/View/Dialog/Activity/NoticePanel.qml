// The notice tab of the activity centre: the system notices, newest first.
import QtQuick
import Kit

Item {
    anchors.fill: parent

    ScrollArea {
        objectName: "NoticeDrag"
        anchors.fill: parent
        anchors.margins: 14

        Rows {
            objectName: "NoticeList"
            width: parent.width
            spacing: 10
            rowName: "Notice"
            row: NoticeRow {}
        }
    }
    Label {
        objectName: "NoNotice"
        anchors.centerIn: parent
        width: parent.width - 80
        height: 60
        color: Theme.muted
        caption: _txt("There are no notices right now.")
        visible: false
    }
}
