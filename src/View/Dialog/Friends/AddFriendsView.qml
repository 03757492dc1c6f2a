// The friends dialog's panel for new friends: a search by player id, and four players whom the
// server recommends.
import QtQuick
import Kit

Rectangle {
    anchors.fill: parent
    radius: 16
    color: Theme.panel

    IconButton {
        objectName: "BtnBack"
        x: 12
        y: 12
        icon: "arrow_back"
    }
    Input {
        objectName: "IdInput"
        x: 88
        y: 14
        width: parent.width - 260
        digitsOnly: true
        maximumLength: 18
        placeholderText: _txt("A player's ID")

        IconButton {
            objectName: "BtnSearch"
            x: parent.width - width - 2
            y: (parent.height - height) / 2
            width: 52
            height: 52
            icon: "search"
        }
    }
    IconButton {
        objectName: "BtnRefresh"
        x: parent.width - width - 16
        y: 12
        icon: "refresh"
    }
    // A player found stands above the recommendations, which move up while there is none.
    Column {
        x: 12
        y: 84
        width: parent.width - 24
        spacing: 10

        AddFriendsRow {
            objectName: "SearchPerson"
            width: parent.width
            color: "#2c3a7e"
            border.color: Theme.trim
        }
        Label {
            x: 12
            height: 36
            size: 22
            bold: true
            color: Theme.muted
            caption: _txt("Players you may know")
        }
        Grid {
            id: recommended
            width: parent.width
            columns: 2
            spacing: 8

            readonly property real cell: (width - spacing) / 2

            AddFriendsRow { objectName: "RecommendPerson_1"; width: recommended.cell }
            AddFriendsRow { objectName: "RecommendPerson_2"; width: recommended.cell }
            AddFriendsRow { objectName: "RecommendPerson_3"; width: recommended.cell }
            AddFriendsRow { objectName: "RecommendPerson_4"; width: recommended.cell }
        }
    }
}
