// The first-purchase offer: the gold that is bought, plus the bonus.
import QtQuick
import Kit

OfferFrame {
    component Heap: Panel {
        id: heap

        property string side
        property alias heading: heading.caption
        property alias picture: picture.sprite

        objectName: side + "_goldBg"
        width: 300
        height: 240
        sunken: true

        Label {
            id: heading
            y: 10
            width: parent.width
            height: 36
            color: Theme.muted
        }
        Sprite {
            id: picture
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -8
            width: 124
            height: 124
            atlas: "store"
        }
        Label {
            objectName: heap.side + "_numberLabel"
            x: 12
            y: 178
            width: parent.width - 24
            height: 50
            size: 36
            bold: true
            color: Theme.amount
        }
    }

    header: Sprite {
        objectName: "TitlePicture"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -24
        width: 550
        height: 110
        atlas: "offers"
    }

    Label {
        objectName: "Prompt"
        width: parent.width
        height: 44
    }
    Row {
        Heap {
            side: "left"
            heading: _txt("You buy")
            picture: "gold_icon3"
        }
        Label {
            width: 72
            height: 240
            size: 64
            bold: true
            color: Theme.amount
            caption: "+"
        }
        Heap {
            side: "right"
            heading: _txt("Bonus")
            picture: "gold_icon5"
            border.color: Theme.trim
        }
    }
}
