// Scrolls its children, downward unless `sideways`.
import QtQuick
import Kit

Flickable {
    id: area

    property bool sideways: false
    // Not a binding: reading childrenRect can change it, which would count as a loop.
    property rect extent

    clip: true
    flickableDirection: sideways ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    contentWidth: sideways ? extent.x + extent.width : width
    contentHeight: sideways ? height : extent.y + extent.height
    Component.onCompleted: extent = contentItem.childrenRect

    Connections {
        target: area.contentItem
        function onChildrenRectChanged(rect) { area.extent = rect }
    }
    ScrollMark { view: area }
}
