// The end of the friends' rank: asks the player to bring more friends.
import QtQuick
import Kit

Tappable {
    height: 66

    Panel {
        anchors.fill: parent
        color: Theme.row
        border.color: Theme.gold
        border.width: 2
    }
    Row {
        anchors.centerIn: parent
        spacing: 14

        Icon { name: "person_add"; size: 36; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
        Label {
            height: 66
            bold: true
            color: Theme.gold
            caption: _txt("Add friends to race them")
        }
    }
}
