// The base of a row of the lottery hall: a plate that takes taps while enabled, placed in its
// section's strip by `place`, `perPage` rows to a page and a gap of 15 between pages. Its
// "Content" is hidden, and "TitleNone" shown, while the slot holds no item.
import QtQuick
import Host
import Kit

Item {
    id: row

    default property alias content: content.data
    property int place: 1
    property int perPage: 1
    property real rowGap: 8
    property real pageWidth: width

    x: Math.floor((place - 1) / perPage) * (pageWidth + 15)
    y: (place - 1) % perPage * (height + rowGap)

    TouchArea {
        id: touch
        anchors.fill: parent
    }
    Panel {
        anchors.fill: parent
        scale: touch.pressed ? 0.97 : 1
    }
    Item {
        id: content
        objectName: "Content"
        anchors.fill: parent
    }
    Label {
        objectName: "TitleNone"
        anchors.fill: parent
        caption: _txt("More prizes are coming soon")
        color: Theme.muted
        visible: false
    }
    // It stands in the gap below the row.
    Rectangle {
        objectName: "Line"
        property bool mayOverhang: true
        x: 12
        y: parent.height + row.rowGap / 2
        width: parent.width - 24
        height: 1
        color: Theme.line
    }
}
