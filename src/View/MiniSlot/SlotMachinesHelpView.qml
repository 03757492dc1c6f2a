// How the fruit slot plays and pays: one page.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Fruit slot")
    windowWidth: 760
    windowHeight: 560

    Panel {
        anchors.fill: parent
        sunken: true

        Column {
            anchors.fill: parent
            anchors.margins: 22
            spacing: 14

            Label {
                width: parent.width
                height: 120
                size: 22
                wrap: true
                alignLeft: true
                caption: _txt("fruit slot help: how")
            }
            Row {
                spacing: 10
                Repeater {
                    model: 8
                    Sprite {
                        width: 64
                        height: 64
                        atlas: "minislot"
                        sprite: "pattern_" + (index + 1)
                    }
                }
            }
            Label {
                width: parent.width
                height: 150
                size: 22
                wrap: true
                alignLeft: true
                caption: _txt("fruit slot help: lines")
            }
        }
    }
}
