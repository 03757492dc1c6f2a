// The player's box, the dealer's box and the photo viewer; code shows one box at a time.
import QtQuick
import Kit

FullView {
    DialogFrame {
        objectName: "UserBox"
        title: _txt("Player info")
        windowWidth: 940
        windowHeight: card.height + (props.visible || offer.visible ? 300 : 114)

        PlayerCardPanel {
            id: card
            objectName: "PlayerCard"
            hasButtons: props.visible
            width: parent.width
        }
        Button {
            objectName: "BtnFriend"
            x: 488
            y: 214
            width: 186
            height: 60
            size: 22
            look: "go"
            caption: _txt("Add friend")
        }
        Sprite {
            objectName: "BtnShielding"
            x: 686
            y: 214
            width: 186
            height: 58
            atlas: "roombox"
        }
        PropRowPanel {
            id: props
            objectName: "Props"
            anchors.bottom: parent.bottom
        }
        OwnOfferPanel {
            id: offer
            objectName: "OwnOffer"
            anchors.bottom: parent.bottom
        }
    }
    Popup {
        objectName: "DealerBox"
        shade: "#70060a1a"
        windowWidth: 940
        windowHeight: 322

        Blocker {
            radius: 26
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Photo {
            x: 24
            y: 22
            size: 88
            face: "🤵"
            borderColor: Theme.trim
        }
        Label {
            x: 132
            y: 22
            width: 780
            height: 88
            size: 32
            bold: true
            alignLeft: true
            color: Theme.amount
            caption: _txt("Send the dealer something")
        }
        PropRowPanel {
            objectName: "Props"
            x: 24
            y: 126
        }
    }
    PhotoViewer {}
}
