// The room layer of a betting table: the banker's mark. A game adds its own labels.
import QtQuick
import Kit

FullView {
    objectName: "RoomLayer"

    Chip {
        objectName: "Banker"
        x: 700
        y: 130
        size: 34
        color: Theme.gold
        face: Theme.cream
        caption: "D"
    }
}
