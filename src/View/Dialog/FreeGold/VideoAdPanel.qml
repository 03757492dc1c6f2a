// The video offer: what a video brings, how many are left, and the watch button.
import QtQuick
import Kit

Item {
    property bool hasBackLabel: false

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Theme.cream
    }
    Emoji {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        size: 96
        text: "🎬"
    }
    Label {
        objectName: "LbHint"
        x: 30
        y: 136
        width: parent.width - 60
        height: 100
        size: 28
        wrap: true
        color: Theme.ink
    }
    VideoWatchButton {
        objectName: "BtnWatch"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 256
    }
    Item {
        objectName: "BackLabel"
        x: 30
        y: parent.height - 60
        width: parent.width - 60
        height: 44
        visible: parent.hasBackLabel

        Label {
            objectName: "Label"
            anchors.fill: parent
            size: 22
            color: "#6b331a"
        }
    }
}
