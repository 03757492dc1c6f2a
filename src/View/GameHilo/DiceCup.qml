// The dice cup on its dish. "shake" rattles it, "open" lifts the lid off the three dice and
// "cover" puts it back; "lift" and "lower", "tilt" and "untilt" raise and tip it on the way.
import QtQuick
import Kit

Item {
    id: cup

    // The atlas of the dice's faces: pips at the table, animals in the hall.
    property string atlas: "dice"

    objectName: "DiceCup"
    width: 150
    height: 120

    Sprite {
        objectName: "Dish"
        x: 0
        y: 70
        width: 150
        height: 46
        atlas: "dicetable"
        sprite: "dice_dish"
    }
    Row {
        x: 12
        y: 54
        spacing: 6

        Repeater {
            model: 3

            Sprite {
                required property int index

                objectName: `Dice${index + 1}`
                width: 38
                height: 38
                visible: false
                atlas: cup.atlas
            }
        }
    }
    Sprite {
        id: lid

        objectName: "Lid"
        x: 25
        y: 0
        width: 100
        height: 96
        atlas: "dicetable"
        sprite: "dice_lid"
        transformOrigin: Item.Bottom
    }

    NumberAnimation { objectName: "lift"; target: cup; property: "scale"; to: 1.12; duration: 250 }
    NumberAnimation { objectName: "lower"; target: cup; property: "scale"; to: 1; duration: 250 }
    NumberAnimation { objectName: "tilt"; target: cup; property: "rotation"; to: -8; duration: 200 }
    NumberAnimation { objectName: "untilt"; target: cup; property: "rotation"; to: 0; duration: 200 }
    SequentialAnimation {
        objectName: "shake"
        loops: 5

        NumberAnimation { target: lid; property: "rotation"; to: -12; duration: 70 }
        NumberAnimation { target: lid; property: "rotation"; to: 12; duration: 140 }
        NumberAnimation { target: lid; property: "rotation"; to: 0; duration: 70 }
    }
    ParallelAnimation {
        objectName: "open"

        NumberAnimation { target: lid; property: "x"; to: -92; duration: 450; easing.type: Easing.OutQuad }
        NumberAnimation { target: lid; property: "y"; to: 30; duration: 450; easing.type: Easing.OutQuad }
        NumberAnimation { target: lid; property: "scale"; to: 0.7; duration: 450 }
    }
    ParallelAnimation {
        objectName: "cover"

        NumberAnimation { target: lid; property: "x"; to: 25; duration: 300; easing.type: Easing.InQuad }
        NumberAnimation { target: lid; property: "y"; to: 0; duration: 300; easing.type: Easing.InQuad }
        NumberAnimation { target: lid; property: "scale"; to: 1; duration: 300 }
    }
}
