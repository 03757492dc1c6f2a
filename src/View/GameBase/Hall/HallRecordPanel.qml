// The history of a hall: a panel that slides in from the left, a row per game, newest on top, with
// one mark per area. A tap beside the panel closes it.
import QtQuick
import Kit

FullView {
    objectName: "RecordLayer"

    Tappable {
        objectName: "CloseRecordBtn"
        anchors.fill: parent
        enabled: false
    }
    Panel {
        objectName: "RecordList"
        x: -width
        y: 96
        width: 330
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
        Row {
            x: 60
            y: 52
            spacing: 8

            Repeater {
                model: 4

                Label {
                    required property int index

                    width: 52
                    height: 26
                    size: 17
                    color: Theme.muted
                    caption: _txt("Area %s").replace("%s", index + 1)
                }
            }
        }
        RecycledList {
            objectName: "Records"
            x: 12
            y: 84
            width: parent.width - 24
            height: parent.height - 96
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
                    spacing: 20

                    Repeater {
                        model: 4

                        Sprite {
                            required property int index

                            objectName: `Record_${index + 1}`
                            width: 40
                            height: 40
                            atlas: "hallbet"
                        }
                    }
                }
            }
        }
    }
}
