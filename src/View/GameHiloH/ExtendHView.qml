// The fish-prawn-crab hall.
import QtQuick
import "../GameHilo"

DiceScene {
    cloth: "#1d6f8a"
    selectorRoot: "BetLayer"
    diceAtlas: "animals"
    seats: DiceHallSeatsLayer {}
}
