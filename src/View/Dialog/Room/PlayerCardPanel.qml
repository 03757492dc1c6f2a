// The cream card with a player's photo, album, level, money and record.
import QtQuick
import Kit

Panel {
    property bool hasButtons: true

    height: hasButtons || album.visibleChildren.length > 0 ? 290 : 218
    radius: 18
    color: Theme.cream

    Photo {
        objectName: "Photo"
        x: 32
        y: 30
        size: 148
    }
    Sprite {
        objectName: "Sex"
        x: 212
        y: 26
        width: 34
        height: 34
        atlas: "roombox"
    }
    Label {
        objectName: "LbName"
        x: 256
        y: 18
        width: 340
        height: 48
        size: 30
        bold: true
        alignLeft: true
        mayElide: true
    }
    Label {
        objectName: "LbUid"
        x: 212
        y: 66
        width: 380
        height: 30
        size: 20
        alignLeft: true
        color: "#5b533c"
    }
    Coin {
        x: 212
        y: 104
        size: 34
    }
    Label {
        objectName: "LbMoney"
        x: 256
        y: 100
        width: 340
        height: 42
        size: 28
        bold: true
        alignLeft: true
        color: "#b86e00"
    }
    Label {
        objectName: "LbLevel"
        x: 212
        y: 146
        width: 100
        height: 30
        size: 22
        bold: true
        alignLeft: true
    }
    Label {
        objectName: "LbExp"
        x: 320
        y: 146
        width: 270
        height: 30
        size: 18
        alignRight: true
    }
    ProgressBar {
        objectName: "ExpBar"
        x: 212
        y: 178
        width: 378
        height: 18
        color: "#eadfc6"
        border.color: "#d8c9a3"
    }
    Panel {
        x: 618
        y: 20
        width: 254
        height: 178
        color: "#f4ead3"

        Column {
            x: 16
            y: 9

            component Line: Label {
                width: 222
                height: 40
                size: 22
                alignLeft: true
            }

            Line {
                width: 150
                color: "#5b533c"
                caption: _txt("Tournament rank")
                size: 18

                Label {
                    objectName: "LbRank"
                    x: 154
                    width: 68
                    height: 40
                    size: 22
                    bold: true
                    alignRight: true
                    mayElide: true
                    color: "#138a46"
                }
            }
            Line { objectName: "LbTotal" }
            Line { objectName: "LbWins" }
            Line { objectName: "LbRate" }
        }
    }
    Row {
        id: album
        x: 32
        y: 210
        spacing: 12

        component Thumbnail: Photo {
            size: 66
            face: ""
            roundness: 0.16
            borderColor: "#d8c9a3"
            visible: false
        }

        Thumbnail { objectName: "Album_1" }
        Thumbnail { objectName: "Album_2" }
        Thumbnail { objectName: "Album_3" }
        Thumbnail { objectName: "Album_4" }
    }
}
