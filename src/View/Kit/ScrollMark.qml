// The thin bar that shows where a scrolled view stands.
import QtQuick
import Kit

Rectangle {
    required property Flickable view

    parent: view
    x: view.width - width
    y: view.visibleArea.yPosition * view.height
    width: 4
    height: view.visibleArea.heightRatio * view.height
    visible: view.contentHeight > view.height + 1
    radius: 2
    color: Theme.muted
    opacity: 0.4
}
