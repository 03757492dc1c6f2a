// The history of a dice game: a panel that slides in from the left, a row per roll, newest on top,
// with its three dice and, at the table, the sum with big or small, or the triple mark. A tap beside
// the panel closes it.
import QtQuick
import Kit

Item {
    id: historyLayer

    property string atlas: "dice"
    property bool withSums: true

    anchors.fill: parent

    Tappable {
        objectName: "CloseRecordBtn"
        anchors.fill: parent
        enabled: false
    }
    Panel {
        objectName: "RecordList"
        x: -width
        y: 96
        width: historyLayer.withSums ? 340 : 270
        height: 464
        color: Theme.panel
        border.color: Theme.line
        border.width: 2

        Label {
            x: 20
            y: 12
            width: parent.width - 40
            height: 36
            bold: true
            caption: _txt("History")
        }
        RecycledList {
            objectName: "Records"
            x: 12
            y: 56
            width: parent.width - 24
            height: parent.height - 68
            spacing: 6
            rowName: "Record"
            row: Panel {
                height: 52

                Sprite {
                    objectName: "IconNew"
                    x: 6
                    y: 10
                    width: 44
                    height: 32
                    atlas: "hallbet"
                    sprite: "record_new"
                }
                Sprite {
                    objectName: "IconDot"
                    x: 20
                    y: 18
                    width: 16
                    height: 16
                    atlas: "hallbet"
                    sprite: "record_dot"
                }
                Row {
                    x: 54
                    y: 6
                    spacing: 8

                    Repeater {
                        model: 3

                        Sprite {
                            required property int index

                            objectName: `Dice_${index + 1}`
                            width: 40
                            height: 40
                            atlas: historyLayer.atlas
                        }
                    }
                }
                Label {
                    objectName: "LbNumber"
                    x: 196
                    y: 10
                    width: 34
                    height: 32
                    visible: false
                    size: 22
                    bold: true

                    Label {
                        objectName: "LbBigSmall"
                        x: parent.width + 4
                        width: 60
                        height: parent.height
                        size: 20
                        bold: true
                        alignLeft: true
                        color: Theme.gold
                    }
                }
                Badge {
                    objectName: "LbSpecial"
                    x: 198
                    y: 11
                    visible: false
                    size: 18
                    color: "#d64550"
                    border.color: Theme.amount
                    border.width: 2
                    textColor: "#ffffff"
                    caption: _txt("Triple")
                }
            }
        }
    }
}
