// What stands in the middle of a list without rows.
import QtQuick
import Kit

Label {
    anchors.centerIn: parent
    width: parent.width - 80
    visible: false
    size: 26
    color: Theme.muted
}
