// The left half of the profile: who the player is, and the photo album.
import QtQuick
import Kit

Panel {
    radius: 18
    color: Theme.cream

    Photo {
        objectName: "Photo"
        x: 22
        y: 22
        size: 140
    }
    Spinner {
        objectName: "PhotoLoading"
        x: 62
        y: 62
        width: 60
        height: 60
        visible: false
    }
    IconButton {
        objectName: "BtnCamera"
        // It sits on the photo's corner, as the way to change it.
        property bool mayOverlap: true
        x: 124
        y: 6
        width: 56
        height: 56
        icon: "photo_camera"
        color: Theme.blue
        iconColor: Theme.text
    }
    Sprite {
        objectName: "Sex"
        x: 184
        y: 30
        width: 34
        height: 34
        atlas: "roombox"
    }
    Label {
        objectName: "LbName"
        x: 226
        y: 22
        width: edit.visible ? 190 : 246
        height: 50
        size: 28
        bold: true
        alignLeft: true
        mayElide: true
    }
    IconButton {
        id: edit
        objectName: "BtnEdit"
        x: 418
        y: 18
        width: 56
        height: 56
        icon: "edit"
        iconColor: Theme.text
    }
    Label {
        objectName: "LbUid"
        x: 184
        y: 76
        width: 280
        height: 30
        size: 20
        alignLeft: true
        color: "#5b533c"
    }
    Coin {
        x: 184
        y: 114
        size: 32
    }
    Label {
        objectName: "LbMoney"
        x: 226
        y: 108
        width: 240
        height: 42
        size: 28
        bold: true
        alignLeft: true
        color: "#b86e00"
    }
    Item {
        objectName: "SafeBox"
        x: 184
        y: 152
        width: 282
        height: 34

        Icon {
            width: 32
            height: 32
            anchors.verticalCenter: parent.verticalCenter
            name: "savings"
            color: "#5b533c"
            size: 28
        }
        Label {
            objectName: "LbBank"
            x: 42
            width: parent.width - x
            height: parent.height
            size: 22
            alignLeft: true
            color: "#5b533c"
        }
    }
    Label {
        objectName: "LbLevel"
        x: 22
        y: 198
        width: 120
        height: 32
        size: 24
        bold: true
        alignLeft: true
        color: "#965713"
    }
    Label {
        objectName: "LbExp"
        x: 150
        y: 198
        width: 314
        height: 32
        size: 20
        alignRight: true
        color: "#965713"
    }
    ProgressBar {
        objectName: "ExpBar"
        x: 22
        y: 234
        width: 442
        height: 18
        color: "#eadfc6"
        border.color: "#d8c9a3"
    }
    Tappable {
        objectName: "BtnMatchRank"
        x: 22
        y: 264
        width: 442
        height: 56

        Label {
            width: 300
            height: parent.height
            size: 20
            alignLeft: true
            color: "#5b533c"
            caption: _txt("Tournament rank")
        }
        Label {
            objectName: "LbRank"
            x: 300
            width: 142
            height: parent.height
            size: 24
            bold: true
            alignRight: true
            mayElide: true
            color: "#138a46"
        }
    }
    Row {
        x: 22
        y: 330
        spacing: 16

        component Slot: Item {
            id: slot

            property int number

            width: 98
            height: 98

            Photo {
                objectName: "Album_" + slot.number
                anchors.fill: parent
                size: 98
                face: ""
                roundness: 0.16
                borderColor: "#d8c9a3"
                visible: false
            }
            Tappable {
                objectName: "AddAlbum_" + slot.number
                anchors.fill: parent
                visible: false

                Panel {
                    anchors.fill: parent
                    color: "#eadfc6"
                    border.color: "#d8c9a3"
                    border.width: 2
                }
                Icon {
                    anchors.centerIn: parent
                    name: "add_a_photo"
                    color: "#965713"
                    size: 40
                }
            }
            Spinner {
                objectName: "AlbumLoading_" + slot.number
                anchors.centerIn: parent
                width: 56
                height: 56
                visible: false
            }
        }

        Slot { number: 1 }
        Slot { number: 2 }
        Slot { number: 3 }
        Slot { number: 4 }
    }
    Button {
        objectName: "BtnFriend"
        x: 22
        y: parent.height - 82
        width: 212
        height: 64
        size: 22
    }
    Button {
        objectName: "BtnFollow"
        x: 252
        y: parent.height - 82
        width: 212
        height: 64
        size: 22
        look: "blue"
    }
    Tappable {
        objectName: "RankBubble"
        x: 22
        y: 318
        width: 442
        height: 118
        visible: false

        Panel {
            anchors.fill: parent
            color: "#fffaf0"
            border.color: "#d8c9a3"
            border.width: 2
        }
        Label {
            anchors.fill: parent
            anchors.margins: 12
            size: 20
            wrap: true
            color: "#5b533c"
            caption: _txt("你当前的赛事排名\n你可以在比赛中获得积分，并获得高额奖励")
        }
    }
}
