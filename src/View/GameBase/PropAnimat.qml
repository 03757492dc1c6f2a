// A prop in the air, and then its mark where it has landed.
import QtQuick
import Kit

SpriteAnimation {
    width: 84
    height: 84
    atlas: "tabletalk"
    seconds: 0.6
    // It flies over the seats and lands on one for a moment.
    property bool mayOverlap: true
}
