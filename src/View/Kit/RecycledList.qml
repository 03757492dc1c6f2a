// The list for many rows: only those in view exist. `row` is the template, which is given the
// list's width; code fills it through Node::SetRows. Rows are named `rowName` + 1, 2, ...
import QtQuick
import Kit

ListView {
    id: list

    property Component row
    property string rowName: "Row_"
    signal refilled

    // How long the rows below a removed one take to close the gap.
    property real closeGapSeconds: 0
    // Off for a list that code alone scrolls, such as a slot's reel.
    property bool showsMark: true

    function setRowCount(wanted) {
        closeGapSeconds = 0
        if (wanted < rows.count)
            rows.remove(wanted, rows.count - wanted)
        forceLayout()
        refilled()
        if (wanted > rows.count)
            rows.append(Array.from({ length: wanted - rows.count }, () => ({ present: true })))
        forceLayout()
        if (!moving)
            returnToBounds()
    }

    function removeRow(index, seconds) {
        if (index < 0 || index >= rows.count)
            return
        closeGapSeconds = seconds
        rows.remove(index, 1)
        forceLayout()
        refilled()
        if (!moving)
            returnToBounds()
    }

    clip: true
    spacing: 10
    reuseItems: true
    cacheBuffer: 0
    currentIndex: -1
    flickableDirection: orientation === ListView.Vertical ? Flickable.VerticalFlick : Flickable.HorizontalFlick
    model: ListModel { id: rows }
    displaced: Transition {
        enabled: list.closeGapSeconds > 0
        NumberAnimation { properties: "x,y"; duration: list.closeGapSeconds * 1000 }
    }
    delegate: Loader {
        id: holder

        required property int index
        property bool isSpare: false

        function fill() {
            if (!item || isSpare || index < 0)
                return
            item.objectName = list.rowName + (index + 1)
            fillRow(list, item, index)
        }

        width: list.orientation === ListView.Vertical ? list.width : implicitWidth
        visible: !isSpare
        sourceComponent: list.row
        Component.onCompleted: fill()
        // A row above was removed: this one moves up in the list and takes its new name.
        onIndexChanged: fill()
        ListView.onPooled: {
            isSpare = true
            item.objectName = ""
        }
        ListView.onReused: {
            isSpare = false
            fill()
        }

        Connections {
            target: list
            function onRefilled() { holder.fill() }
        }
    }

    ScrollMark {
        view: list
        visible: list.showsMark && list.contentHeight > list.height + 1
    }
}
