// A hold'em chip, whose colour tells the size of its amount.
import QtQuick
import Kit

Sprite {
    width: 32
    height: 32
    atlas: "betting"
    sprite: "chip_1"
}
