// A player in a row: the photo, which code gives its VIP frame, the sex and the name. What a row
// adds under the name, such as where the player is, goes into `line`.
import QtQuick
import Kit

Item {
    id: badge

    property real photoSize: 76
    property int nameSize: 24
    property alias line: extra.data

    implicitWidth: 330
    implicitHeight: photoSize

    Photo {
        objectName: "PlayerHead"
        y: (badge.height - height) / 2
        size: badge.photoSize
    }
    Sprite {
        objectName: "Sex"
        x: badge.photoSize + 14
        y: extra.children.length > 0 ? badge.height / 2 - 36 : (badge.height - height) / 2
        width: 28
        height: 28
        atlas: "roombox"
    }
    Label {
        objectName: "Name"
        x: badge.photoSize + 50
        y: extra.children.length > 0 ? badge.height / 2 - 40 : (badge.height - height) / 2
        width: badge.width - x
        height: 36
        size: badge.nameSize
        bold: true
        alignLeft: true
        mayElide: true
    }
    Item {
        id: extra
        x: badge.photoSize + 14
        y: badge.height / 2 + 2
        width: badge.width - x
        height: 32
    }
}
