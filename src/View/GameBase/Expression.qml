// An expression that plays over its sender's seat.
import QtQuick
import Kit

SpriteAnimation {
    width: 120
    height: 120
    atlas: "tabletalk"
    seconds: 2
}
