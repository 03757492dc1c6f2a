// The hold'em table of a low room.
import QtQuick

GamePokerView {
    cloth: "#1f9663"
    glow: "#293774"
}
