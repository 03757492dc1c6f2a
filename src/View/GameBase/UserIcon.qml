// A friend request on its way from one seat to another.
import QtQuick
import Kit

Rectangle {
    width: 52
    height: 52
    radius: 26
    color: Theme.go
    border.color: "white"
    border.width: 2

    Icon {
        anchors.centerIn: parent
        name: "person_add"
    }
}
