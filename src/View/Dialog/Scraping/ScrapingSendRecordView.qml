// The pieces given to friends and received from them, newest first.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Piece gifts")
    windowWidth: 940
    windowHeight: 640

    component PieceCount: Label {
        width: 110
        height: 60
        size: 20
        bold: true
        alignRight: true

        Sprite {
            objectName: "Icon"
            x: -73
            y: (parent.height - height) / 2
            width: 200
            height: 200
            atlas: "scraping"
        }
    }

    Panel {
        anchors.fill: parent
        sunken: true

        RecycledList {
            objectName: "RecordList"
            anchors.fill: parent
            anchors.margins: 12
            row: Sprite {
                height: 84
                atlas: "scraping"
                sprite: "item_yellow"

                Label {
                    objectName: "LbDate"
                    x: 18
                    y: 8
                    width: 150
                    height: 34
                    size: 20
                    alignLeft: true
                }
                Label {
                    objectName: "LbTime"
                    x: 18
                    y: 42
                    width: 150
                    height: 34
                    size: 20
                    alignLeft: true
                }
                Label {
                    objectName: "LbFromName"
                    x: 180
                    width: 220
                    height: parent.height
                    size: 22
                    bold: true
                    alignLeft: true
                    mayElide: true
                }
                Icon {
                    x: 396
                    y: (parent.height - height) / 2
                    size: 30
                    name: "arrow_forward"
                    color: "#8a6d3b"
                }
                Label {
                    objectName: "LbToName"
                    x: 440
                    width: 260
                    height: parent.height
                    size: 22
                    bold: true
                    alignLeft: true
                    mayElide: true

                    Sprite {
                        objectName: "Icon"
                        x: 190
                        y: (parent.height - height) / 2
                        width: 200
                        height: 200
                        atlas: "scraping"
                    }
                }
                Row {
                    objectName: "Rewards"
                    x: 440
                    y: 12
                    spacing: 4
                    visible: false

                    PieceCount { objectName: "LbReward_1" }
                    PieceCount { objectName: "LbReward_2" }
                    PieceCount { objectName: "LbReward_3" }
                    PieceCount { objectName: "LbReward_4" }
                    PieceCount { objectName: "LbReward_5" }
                }
            }
        }
        Label {
            objectName: "NoRecord"
            anchors.centerIn: parent
            width: 600
            height: 40
            size: 26
            color: Theme.muted
            caption: _txt("No pieces given or received yet.")
            visible: false
        }
    }
}
