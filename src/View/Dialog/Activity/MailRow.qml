// One mail on a cream card: its icon, its text (collapsed to three lines until expanded), its time
// and its button. The icon, the time and the buttons stay centred as the card grows; the expand
// button stays at the bottom.
import QtQuick
import Kit

Item {
    id: row

    // Makes room for the delete button at the right.
    property bool deleteMode: false
    readonly property int rightMargin: deleteMode ? 80 : 18

    width: parent ? parent.width : 798
    height: 81

    Sprite {
        objectName: "Back"
        anchors.fill: parent
        atlas: "mail"
        sprite: "item_back"
    }
    Sprite {
        objectName: "MessageIcon"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        atlas: "mail"
        sprite: "message_gift"
    }
    // The text, cut at the bottom of the card until the mail is expanded. The cut hides what lies
    // below, so the text does not overhang the card, however tall it is.
    Item {
        objectName: "Content"

        property alias caption: text.caption
        readonly property alias contentWidth: text.contentWidth
        readonly property alias contentHeight: text.contentHeight
        property bool mayOverhang: true

        x: 72
        y: 6
        width: row.width - 72 - 286
        height: 68
        clip: true

        Label {
            id: text
            width: parent.width
            size: 17
            // Three whole lines fill the collapsed card.
            lineHeightMode: Text.FixedHeight
            lineHeight: 22
            wrap: true
            alignLeft: true
            fontSizeMode: Text.FixedSize
            verticalAlignment: Text.AlignTop
            elide: Text.ElideNone
            color: Theme.ink
        }
    }
    IconButton {
        objectName: "BtnDropdown"
        x: row.width - 280
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        width: 56
        height: 40
        icon: "expand_more"
        color: "#e8dcc4"
        iconColor: "#683212"
        visible: false
    }
    Label {
        objectName: "Time"
        anchors.right: parent.right
        anchors.rightMargin: row.rightMargin
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -28
        width: 150
        height: 22
        size: 15
        alignRight: true
    }
    Button {
        objectName: "BtnGo"
        anchors.right: parent.right
        anchors.rightMargin: row.rightMargin
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 11
        width: 140
        height: 56
        size: 21
        look: "blue"
        caption: _txt("Go")
        visible: false
    }
    Button {
        objectName: "BtnReceive"
        anchors.right: parent.right
        anchors.rightMargin: row.rightMargin
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 11
        width: 140
        height: 56
        size: 21
        look: "go"
        caption: _txt("Claim")
        visible: false
    }
    Sprite {
        objectName: "IconReceived"
        anchors.right: parent.right
        anchors.rightMargin: row.rightMargin + 44
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 11
        width: 52
        height: 52
        atlas: "mail"
        sprite: "icon_received1"
        visible: false
    }
    IconButton {
        objectName: "BtnDelete"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        icon: "delete"
        color: Theme.stop
        iconColor: "white"
        visible: false
    }
}
