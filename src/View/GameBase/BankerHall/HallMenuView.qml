// A banker hall's menu bar: the table menu with the history, the banker button and the hit pool's
// counter beside it, and no pay button.
import QtQuick
import Kit
import "../"

// Under the drop-down list, which opens over them.
TableMenuView {
    IconButton {
        objectName: "BtnRecord"
        z: -1
        x: 20
        y: 564
        icon: "history"
    }
    // Beside the chat and the gifts, clear of what rises over the seats on the right.
    Button {
        objectName: "BtnBanker"
        z: -1
        x: 184
        y: 640
        width: 180
        visible: false
        look: "gold"

        Label {
            objectName: "BtnLabel"
            anchors.fill: parent
            anchors.margins: 8
            size: 22
            bold: true
            color: Theme.ink
        }
    }
    // Right of the dealer, clear of the table's name.
    HitPoolCounter {
        z: -1
        x: 760
        y: 18
        width: 260
        height: Theme.touch
    }
}
