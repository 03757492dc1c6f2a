// The standard dialog, with a close button that is named "BtnBack".
import QtQuick
import Kit

DialogFrame {
    hasCloseButton: false
    header: IconButton {
        objectName: "BtnBack"
        x: parent.width - width - 16
        y: 14
        icon: "close"
    }
}
