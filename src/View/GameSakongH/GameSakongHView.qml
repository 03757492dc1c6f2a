// The banker Samgong hall, on a cloth of its own.
import QtQuick
import "../GameBase/BankerHall"

BankerHallScene {
    cloth: "#1d6f8f"
}
