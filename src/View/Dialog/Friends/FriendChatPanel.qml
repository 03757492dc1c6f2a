// The chat with one friend, in front of the friends dialog's tabs.
import QtQuick
import Kit

Panel {
    id: panel

    sunken: true
    visible: false

    IconButton { objectName: "BtnBack"; x: 12; y: 10; icon: "arrow_back" }
    Photo { objectName: "TitlePhoto"; x: 86; y: 8; size: 64 }
    Label {
        objectName: "TitleLabel"
        x: 164
        y: 10
        width: parent.width - 260
        height: 60
        size: 28
        bold: true
        alignLeft: true
        mayElide: true
    }
    IconButton { objectName: "BtnDelete"; x: parent.width - width - 12; y: 10; icon: "delete" }

    RecycledList {
        objectName: "MsgList"
        x: 12
        y: 80
        width: parent.width - 24
        height: parent.height - 80 - 84
        spacing: 4
        rowName: "Msg_"
        row: ChatLineRow {}
        // A chat reads from its newest line.
        onCountChanged: Qt.callLater(positionViewAtEnd)
    }
    Input {
        objectName: "MsgInput"
        x: 12
        y: parent.height - height - 12
        width: parent.width - 24
        rightPadding: 150
        maximumLength: 200
        placeholderText: _txt("Say something to your friend")

        Button {
            objectName: "BtnSend"
            x: parent.width - width - 4
            y: 4
            width: 136
            height: parent.height - 8
            look: "go"
            caption: _txt("Send")
        }
    }
}
