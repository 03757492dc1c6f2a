// A row of a list of players without seats: photo, sex, name and gold on a cream plate, which the
// player's own row turns gold. Code sets the plate's sprite.
import QtQuick
import Kit

Sprite {
    height: 84
    atlas: "noseat"
    sprite: "noseat_itembg2"

    Photo {
        objectName: "PlayerPhoto"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        size: 64
    }
    Sprite {
        objectName: "Sex"
        x: 92
        y: 14
        width: 24
        height: 24
        atlas: "roombox"
        sprite: "sex_0"
    }
    Label {
        objectName: "PlayerName"
        x: 124
        y: 8
        width: parent.width - 136
        height: 36
        size: 22
        bold: true
        alignLeft: true
        mayElide: true
    }
    Coin {
        x: 92
        y: 47
        size: 24
    }
    Label {
        objectName: "MoneyLabel"
        x: 124
        y: 42
        width: parent.width - 136
        height: 34
        size: 21
        alignLeft: true
        color: Theme.ink
    }
}
