// The hold'em table of a high room.
import QtQuick

GamePokerView {
    cloth: "#a32c45"
    glow: "#452a5e"
}
