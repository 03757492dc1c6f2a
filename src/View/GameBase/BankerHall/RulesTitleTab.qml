// A title tab of a hall's rules: code gives its sprite and shows the caption of its state.
import QtQuick
import Kit

Sprite {
    id: tab

    property string caption

    width: 200
    height: 62
    atlas: "bankerhall"
    sprite: "tab_off"

    Label {
        objectName: "Label_On"
        anchors.fill: parent
        anchors.margins: 6
        size: 24
        bold: true
        color: Theme.ink
        caption: tab.caption
        visible: false
    }
    Label {
        objectName: "Label_Off"
        anchors.fill: parent
        anchors.margins: 6
        size: 24
        bold: true
        color: Theme.muted
        caption: tab.caption
    }
}
