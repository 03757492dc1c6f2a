// The hold'em table of a sit-and-go.
import QtQuick

GamePokerView {
    cloth: "#2a6fc0"
    glow: "#293774"
}
