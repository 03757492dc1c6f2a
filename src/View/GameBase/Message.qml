// A speech bubble. Its pointed corner is the lower left one, or the lower right when `mirrored`.
import QtQuick
import Kit

Rectangle {
    id: bubble

    property alias caption: words.caption
    property bool mirrored: false

    width: Math.max(48, words.contentWidth + 24)
    height: words.contentHeight + 18
    radius: 16
    color: Theme.cream

    Rectangle {
        anchors.bottom: parent.bottom
        x: bubble.mirrored ? parent.width - width : 0
        width: 16
        height: 16
        color: bubble.color
    }
    Label {
        id: words
        x: 12
        y: 9
        width: 230
        size: 20
        wrap: true
        fontSizeMode: Text.FixedSize
        maximumLineCount: 3
        alignLeft: true
        mayElide: true
        color: Theme.ink
    }
}
