// The mail tab of the activity centre: the player's mail, one card each.
import QtQuick
import Kit

Item {
    anchors.fill: parent

    ScrollArea {
        objectName: "MessageDrag"
        anchors.fill: parent
        anchors.margins: 14

        Rows {
            objectName: "MessageList"
            width: parent.width
            spacing: 8
            rowName: "Message"
            row: MailRow {}
            move: Transition {
                NumberAnimation { property: "y"; duration: 200 }
            }
        }
    }
    Label {
        objectName: "NoMessage"
        anchors.centerIn: parent
        width: parent.width - 80
        height: 60
        color: Theme.muted
        caption: _txt("Your mailbox is empty.")
        visible: false
    }
}
