// The ways to pay, one folding strip each.
import QtQuick
import Kit

DialogFrame {
    title: _txt("How to pay")

    ScrollArea {
        objectName: "HelpScroll"
        anchors.fill: parent

        Rows {
            objectName: "HelpList"
            rowName: "stripTip"
            row: HelpStrip { width: 932 }
        }
    }
}
