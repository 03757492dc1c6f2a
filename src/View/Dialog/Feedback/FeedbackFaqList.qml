// One topic's questions. Each opens its answer below it; the entries under it move down.
import QtQuick
import Kit

ScrollArea {
    id: list

    // Pairs of English keys: the question and its answer.
    property var entries: []

    Column {
        width: list.width
        spacing: 10

        Repeater {
            model: list.entries

            Item {
                required property var modelData
                required property int index

                objectName: "Entry_" + (index + 1)
                width: list.width
                height: title.height + answer.height

                Tappable {
                    id: title
                    objectName: "Title"
                    width: parent.width
                    height: 72

                    Panel { anchors.fill: parent }
                    Label {
                        x: 20
                        width: parent.width - 100
                        height: parent.height
                        size: 22
                        bold: true
                        wrap: true
                        alignLeft: true
                        caption: _txt(modelData[0])
                    }
                    Icon {
                        objectName: "Arrow"
                        x: parent.width - 60
                        y: 16
                        name: "chevron_right"
                        color: Theme.gold
                        size: 40
                    }
                }
                Panel {
                    id: answer
                    objectName: "Answer"
                    y: title.height
                    width: parent.width
                    height: 0
                    clip: true
                    color: Theme.well

                    Label {
                        objectName: "LbAnswer"
                        x: 20
                        y: 5
                        width: answer.width - 40
                        size: 20
                        wrap: true
                        // It takes the lines that it needs; the panel grows to them.
                        fontSizeMode: Text.FixedSize
                        alignLeft: true
                        color: Theme.muted
                        caption: _txt(modelData[1])
                    }
                }
            }
        }
    }
}
