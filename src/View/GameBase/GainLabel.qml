// What a winner has gained, rising from the hand.
import QtQuick
import Kit

Badge {
    objectName: "GoldAnimat"
    z: 20
    visible: false
    size: 22
    color: Theme.night
    border.color: Theme.gold
    textColor: Theme.amount
}
