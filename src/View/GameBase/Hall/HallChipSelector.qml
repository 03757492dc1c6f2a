// The chips of a hall, of which the player bets with the raised one. Code places the chips
// and the marker; greyed chips cannot be tapped.
import QtQuick
import Kit

Item {
    id: selector

    // Four at the sic-bo table.
    property int chips: 5

    objectName: "BetCtrl"
    width: 8 + chips * 92
    height: 130

    Repeater {
        model: selector.chips

        Tappable {
            required property int index

            property alias tint: face.tint

            objectName: `BtnBet_${index + 1}`
            x: 8 + index * 92
            y: 68
            width: 84
            height: 84

            Sprite {
                id: face
                anchors.fill: parent
                anchors.margins: 4
                atlas: "chips"
                sprite: `chip_${index + 1}`
            }
            Label {
                objectName: "LbChips"
                anchors.centerIn: parent
                width: 58
                height: 30
                size: 20
                bold: true
                color: "#1f222b"
            }
            Rectangle {
                objectName: "Selected"
                visible: index === 0
                anchors.centerIn: parent
                z: -1
                width: 94
                height: 94
                radius: 47
                color: "#40f5b82e"
                border.color: Theme.gold
                border.width: 4
            }
        }
    }
}
