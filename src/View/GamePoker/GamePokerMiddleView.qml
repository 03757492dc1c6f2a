// The hold'em table of a middle room.
import QtQuick

GamePokerView {
    cloth: "#1c8aa3"
    glow: "#1f4468"
}
