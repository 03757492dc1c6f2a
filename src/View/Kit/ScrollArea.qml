// Scrolls its children, downward unless `sideways`.
import QtQuick
import Kit

Flickable {
    id: area

    property bool sideways: false

    clip: true
    flickableDirection: sideways ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    contentWidth: sideways ? contentItem.childrenRect.x + contentItem.childrenRect.width : width
    contentHeight: sideways ? height : contentItem.childrenRect.y + contentItem.childrenRect.height

    ScrollMark { view: area }
}
