// The video offer's button, green while a video may be watched and grey while it waits.
import QtQuick
import Host
import Kit

Sprite {
    id: button

    width: 300
    height: 76
    atlas: "freegold"
    sprite: "btn_green_mid"

    Sprite {
        objectName: "Icon"
        x: 18
        y: 14
        width: 48
        height: 48
        atlas: "freegold"
        sprite: "btn_play"
    }
    Label {
        objectName: "Label"
        x: 74
        width: parent.width - 92
        height: parent.height
        size: 28
        bold: true
        caption: _txt("观看广告")
    }
}
