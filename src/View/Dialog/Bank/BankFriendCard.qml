// One friend in the chooser.
import QtQuick
import Kit

Tappable {
    id: card

    property bool online: false

    width: 420
    height: 96

    Panel {
        anchors.fill: parent
        color: card.online ? Theme.row : Theme.panel
        border.color: Theme.gold
        border.width: mark.visible ? 3 : 0
    }
    Photo { objectName: "Photo"; x: 12; y: 10; opacity: card.online ? 1 : 0.6 }
    Label {
        objectName: "LbName"
        x: 102
        y: 10
        width: 250
        height: 42
        bold: true
        alignLeft: true
        mayElide: true
    }
    Row {
        x: 102
        y: 54
        spacing: 8

        Label { objectName: "LbId"; size: 18; rightPadding: 8; color: Theme.muted }
        Rectangle { objectName: "OnlineIcon"; y: 7; width: 12; height: 12; radius: 6; color: Theme.go }
        Label { objectName: "LbState"; size: 18; color: card.online ? Theme.go : Theme.muted }
    }
    Sprite {
        id: mark
        objectName: "Mark"
        x: 364
        y: 28
        width: 40
        height: 40
        atlas: "bank"
        sprite: "mark_right"
    }
}
