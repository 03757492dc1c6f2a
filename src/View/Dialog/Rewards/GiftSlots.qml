// The row of up to three rewards of the recall gift and the push reward. It closes up around the
// slots that show.
import QtQuick
import Kit

Row {
    objectName: "Rewards"
    spacing: 28

    Repeater {
        model: 3
        Item {
            objectName: "Reward_" + (index + 1)
            width: 170
            height: 190
            visible: false

            Panel { anchors.fill: parent }
            Sprite {
                objectName: "ImgIcon"
                x: (parent.width - width) / 2
                y: 18
                width: 100
                height: 100
                atlas: "freegold"
                sprite: "tool_gold"
            }
            Label {
                objectName: "LbText"
                x: 8
                y: 130
                width: parent.width - 16
                height: 48
                size: 20
                bold: true
                wrap: true
                color: Theme.amount
            }
        }
    }
}
