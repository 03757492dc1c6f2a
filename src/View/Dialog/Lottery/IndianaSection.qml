// One section of the lottery hall: a strip of rows that turns by pages. Code makes the rows from
// `row` in "Rows"; the well behind them is "Page".
import QtQuick
import Kit

Item {
    id: section

    property alias row: rows.row
    property alias page: page.visible
    readonly property real pitch: width + 15

    height: 586

    Panel {
        id: page
        objectName: "Page"
        anchors.fill: parent
        anchors.margins: -6
        sunken: true
    }
    ScrollArea {
        id: strip
        objectName: "Strip"
        anchors.fill: parent
        sideways: true
        boundsBehavior: Flickable.StopAtBounds
        // A strip rests on a whole page.
        onMovementEnded: contentX = Math.max(0, Math.min(Math.round(contentX / section.pitch) * section.pitch,
                                                         contentWidth - width))

        Item {
            id: rows
            objectName: "Rows"

            property Component row
            property string rowName: "Row_"

            width: childrenRect.x + childrenRect.width
            height: section.height
        }
    }
}
