// A row of the dice board's points rank: the podium mark or the place, the name and the points.
import QtQuick
import Kit

Panel {
    height: 56

    Rectangle {
        objectName: "Bom"
        x: 12
        y: 8
        width: 56
        height: 40
        radius: 20
        color: "#46507f"
    }
    Sprite {
        objectName: "Rank"
        x: 20
        y: 6
        width: 40
        height: 40
        atlas: "monopoly"
        sprite: "rank_1"
    }
    Label {
        objectName: "ComRank"
        x: 12
        width: 56
        height: parent.height
        size: 24
        bold: true
        color: Theme.muted
    }
    Label {
        objectName: "Name"
        x: 84
        width: parent.width - 260
        height: parent.height
        size: 22
        alignLeft: true
        mayElide: true
    }
    Row {
        x: parent.width - width - 16
        height: parent.height
        spacing: 6

        Sprite {
            y: (parent.height - height) / 2
            width: 26
            height: 26
            atlas: "reward"
            sprite: "score"
        }
        Label {
            objectName: "Reward"
            height: parent.height
            size: 22
            bold: true
            color: Theme.amount
        }
    }
}
