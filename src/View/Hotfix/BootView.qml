// What stands on the screen during the update check.
import QtQuick
import Kit

FullView {
    id: view

    // The server has refused the start.
    property bool stopped: false

    Backdrop {}
    Emoji {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        size: 130
        text: "🎲"
    }
    Label {
        objectName: "LbName"
        x: 340
        y: 290
        width: 600
        size: 88
        bold: true
        color: Theme.amount
    }
    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 430
        visible: !view.stopped
    }
    Label {
        x: 140
        y: view.stopped ? 450 : 510
        width: 1000
        color: Theme.muted
        caption: view.stopped ? _txt("The game cannot start right now. Please try again later.")
                              : _txt("Checking for updates…")
    }
    Button {
        objectName: "BtnRetry"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 516
        visible: view.stopped
        caption: _txt("重试")
    }
    Label {
        objectName: "LbVersion"
        x: 1056
        y: 676
        width: 200
        size: 18
        alignRight: true
        color: Theme.muted
    }
}
