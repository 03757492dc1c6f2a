// The banker queue of a banker hall: the banker on the first row, then those who wait, and the
// button that applies, steps down or leaves the queue.
import QtQuick
import Kit

Popup {
    id: queue

    windowWidth: 900
    windowHeight: 640

    Blocker {
        radius: 26
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2
    }
    Label {
        x: 90
        y: 14
        width: parent.width - 180
        height: 58
        size: 34
        bold: true
        color: Theme.amount
        caption: _txt("Banker queue")
    }
    IconButton {
        objectName: "BtnBack"
        x: parent.width - width - 16
        y: 14
        icon: "close"
    }
    Label {
        objectName: "DescLabel"
        x: 50
        y: 80
        width: parent.width - 100
        height: 40
        size: 22
        color: Theme.muted
    }
    Panel {
        x: 40
        y: 126
        width: parent.width - 80
        height: 404
        sunken: true

        Flickable {
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            contentHeight: Math.max(height, bankers.childrenRect.y + bankers.childrenRect.height + 10)

            Item {
                id: bankers
                objectName: "Bankers"
                width: parent.width
                height: 400

                BankerRow { objectName: "Banker1"; x: (bankers.width - width) / 2; y: bankers.height / 2 - 153 - height / 2 }
                BankerRow { objectName: "Banker2"; x: (bankers.width - width) / 2; y: bankers.height / 2 - 63 - height / 2 }
                BankerRow { objectName: "Banker3"; x: (bankers.width - width) / 2; y: bankers.height / 2 + 27 - height / 2 }
                BankerRow { objectName: "Banker4"; x: (bankers.width - width) / 2; y: bankers.height / 2 + 117 - height / 2 }
                BankerRow { objectName: "Banker5"; x: (bankers.width - width) / 2; y: bankers.height / 2 + 207 - height / 2 }
            }
        }
        Label {
            objectName: "PromptLabel"
            anchors.fill: parent
            size: 24
            color: Theme.muted
            caption: _txt("No one is banking or waiting. Apply to take the banker's seat.")
        }
    }
    Button {
        objectName: "BtnSubmit"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 96
        width: 280
        caption: _txt("申请上庄")
    }
}
