// The wealth strip as a view of its own, at the lobby's left edge.
import QtQuick
import Kit

FullView {
    WealthStrip {
        x: 30
        y: 170
        hasGifts: true
    }
}
