// What one VIP level brings, beside the player's photo in that level's frame.
import QtQuick
import Kit

Rectangle {
    id: card

    property int level: 1

    component Perk: Item {
        property alias icon: glyph.name
        property alias caption: label.caption

        width: parent.width
        height: 66

        Icon {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.amount
        }
        Label {
            id: label
            x: 44
            width: parent.width - x
            height: parent.height
            size: 22
            wrap: true
            alignLeft: true
        }
    }

    width: 576
    height: 250
    radius: 20
    border.color: Theme.trim
    border.width: 2
    gradient: Gradient {
        GradientStop {
            position: 0
            color: card.level >= 10 ? "#6a2ca0" : card.level >= 7 ? "#7a5614" : card.level >= 4 ? "#44548f" : "#6b4130"
        }
        GradientStop { position: 1; color: Theme.row }
    }

    Photo {
        objectName: "Photo"
        x: 42
        y: 34
        size: 124
    }
    Label {
        x: 24
        y: 178
        width: 160
        size: 38
        bold: true
        color: Theme.amount
        caption: "VIP" + card.level
    }
    Column {
        x: 208
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 18

        Perk {
            objectName: "Friends"
            icon: "people"
        }
        Perk {
            objectName: "Frame"
            icon: "stars"
        }
        Perk {
            objectName: "GoldBonus"
            icon: "monetization_on"
        }
    }
}
