// The dice board's offer of a bonus for watching a rewarded video.
import QtQuick
import Kit

Popup {
    windowWidth: 620
    windowHeight: 380

    Blocker {
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2
    }
    Label {
        x: 80
        y: 16
        width: parent.width - 160
        height: 52
        size: 30
        bold: true
        color: Theme.amount
        caption: _txt("Video bonus")
    }
    IconButton {
        objectName: "BtnClose"
        x: parent.width - width - 16
        y: 12
        icon: "close"
    }
    Emoji {
        x: (parent.width - width) / 2
        y: 84
        size: 88
        text: "🎬"
    }
    Label {
        objectName: "LbText"
        x: 40
        y: 184
        width: parent.width - 80
        height: 72
        size: 26
        wrap: true
    }
    Button {
        objectName: "BtnWatch"
        x: (parent.width - width) / 2
        y: parent.height - height - 28
        width: 260
        look: "go"
        caption: _txt("Watch")
    }
}
