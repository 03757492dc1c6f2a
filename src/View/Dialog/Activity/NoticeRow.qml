// One notice on a cream card: its title, its text with any link, and its time below the text. The
// card is as tall as the text plus 110.
import QtQuick
import Kit

Item {
    id: row

    width: parent ? parent.width : 798
    height: content.height + 110

    Sprite {
        anchors.fill: parent
        atlas: "mail"
        sprite: "item_back"
    }
    Label {
        objectName: "Title"
        x: 22
        y: 12
        width: row.width - 44
        height: 38
        size: 24
        bold: true
        alignLeft: true
        color: "#683212"
    }
    Label {
        id: content
        objectName: "Content"

        // The address of the link that the player tapped last.
        property string tappedLink
        signal linkTapped

        x: 22
        y: 60
        width: row.width - 44
        height: implicitHeight
        size: 20
        wrap: true
        alignLeft: true
        fontSizeMode: Text.FixedSize
        verticalAlignment: Text.AlignTop
        elide: Text.ElideNone
        color: Theme.ink
        onLinkActivated: link => {
            tappedLink = link
            linkTapped()
        }
    }
    Label {
        objectName: "Time"
        x: 22
        y: content.y + content.height + 10
        width: row.width - 44
        height: 26
        size: 16
        alignRight: true
        color: "#c57535"
    }
}
