// A reward that a notification promised: its title, its text and its gifts, one record after
// another while the server has more.
import QtQuick
import Kit

DialogFrame {
    windowWidth: 900
    windowHeight: 520

    Label {
        objectName: "LbDesc"
        x: 40
        y: 16
        width: parent.width - 80
        height: 110
        size: 22
        wrap: true
        color: Theme.muted
    }
    GiftSlots {
        x: (parent.width - width) / 2
        y: 136
    }
    Button {
        objectName: "BtnReward"
        x: (parent.width - width) / 2
        y: 346
        width: 280
        look: "go"
        caption: _txt("Claim")
    }
}
