// The sketch of a phone's screen at one step of a payment, with the control to tap.
import QtQuick
import Kit

Rectangle {
    id: screen

    // "store", a "list" to choose from, a "button", a "field" to fill in, or a "state" to await.
    property string kind
    property string icon
    property string text
    property string typed

    readonly property bool isStore: kind === "store"
    readonly property color sketch: isStore ? Theme.row : "#d9dbe6"
    readonly property color green: "#1f8f5f"

    radius: 22
    color: isStore ? Theme.panel : Theme.cream
    border.color: Theme.line
    border.width: 6

    Column {
        x: screen.isStore ? 226 : 30
        y: 30
        visible: screen.isStore || screen.kind === "list"
        spacing: 12

        Repeater {
            model: 3

            Rectangle {
                width: screen.isStore ? 224 : 420
                height: 52
                radius: 10
                color: screen.sketch

                Coin { x: 12; y: 10; visible: screen.isStore }
                Rectangle {
                    x: 124
                    y: 10
                    width: 88
                    height: 32
                    visible: screen.isStore
                    radius: 8
                    color: Theme.go
                }
            }
        }
    }
    Item {
        visible: screen.kind === "button" || screen.kind === "field"

        Icon { x: 30; y: 28; size: 52; name: screen.icon; color: screen.green }
        Rectangle { x: 96; y: 34; width: 240; height: 16; radius: 8; color: screen.sketch }
        Rectangle { x: 96; y: 60; width: 150; height: 14; radius: 7; color: screen.sketch }
        Rectangle {
            x: 30
            y: 92
            width: 420
            height: 48
            visible: screen.kind === "field"
            radius: 8
            border.color: screen.green
            border.width: 2

            Label { x: 16; height: parent.height; color: Theme.night; caption: screen.typed }
        }
    }
    Rectangle {
        id: control

        readonly property bool isChoice: screen.isStore || screen.kind === "list"

        x: isChoice ? 30 : 200
        y: isChoice ? 94 : 158
        width: screen.isStore ? 184 : isChoice ? 420 : 250
        height: 52
        visible: screen.kind !== "state"
        radius: 10
        color: screen.green

        Icon { x: 10; y: 10; visible: control.isChoice; name: screen.icon }
        Label {
            anchors.fill: parent
            anchors.leftMargin: control.isChoice ? 50 : 12
            anchors.rightMargin: 12
            size: 22
            bold: true
            alignLeft: control.isChoice
            caption: _txt(screen.text)
        }
        Emoji { x: parent.width - 44; y: 30; size: 46; text: "👆" }
    }
    Column {
        anchors.centerIn: parent
        visible: screen.kind === "state"
        spacing: 8

        Icon { x: 152; size: 96; name: screen.icon; color: screen.green }
        Label { width: 400; size: 28; bold: true; color: Theme.night; caption: _txt(screen.text) }
    }
}
