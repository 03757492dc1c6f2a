// The prizes won on the scratch cards and the big prizes bought with pieces, newest first.
import QtQuick
import Kit

DialogFrame {
    title: _txt("My prizes")
    windowWidth: 940
    windowHeight: 640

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
                    width: 170
                    height: 34
                    size: 20
                    alignLeft: true
                }
                Label {
                    objectName: "LbTime"
                    x: 18
                    y: 42
                    width: 170
                    height: 34
                    size: 20
                    alignLeft: true
                }
                Sprite {
                    objectName: "IconReward"
                    x: 130
                    y: (parent.height - height) / 2
                    width: 240
                    height: 240
                    atlas: "scraping"
                }
                Label {
                    objectName: "LbRewardName"
                    x: 300
                    width: 340
                    height: parent.height
                    size: 24
                    bold: true
                    alignLeft: true
                    mayElide: true
                }
                Label {
                    objectName: "LbGetType"
                    x: parent.width - width - 18
                    width: 200
                    height: parent.height
                    size: 22
                    alignRight: true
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
            caption: _txt("No prizes yet. Scratch a card!")
            visible: false
        }
    }
}
