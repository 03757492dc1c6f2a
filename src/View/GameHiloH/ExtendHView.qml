// The fish-prawn-crab hall.
import QtQuick
import "../GameHilo"

DiceScene {
    cloth: "#1d6f8a"
    selectorRoot: "BetLayer"
    diceAtlas: "animals"
    seats: DiceHallSeatsLayer {}
    chips: 5
    atTable: false
    // Areas 1 to 6, one for each face of the dice.
    betAreas: [
        { x: 190, y: 182, width: 295, height: 166, title: "FISH", faces: [1], faceSize: 54, pays: "1 : 1 a face" },
        { x: 495, y: 182, width: 295, height: 166, title: "PRAWN", faces: [2], faceSize: 54, pays: "1 : 1 a face" },
        { x: 800, y: 182, width: 295, height: 166, title: "CRAB", faces: [3], faceSize: 54, pays: "1 : 1 a face" },
        { x: 190, y: 354, width: 295, height: 166, title: "ROOSTER", faces: [4], faceSize: 54, pays: "1 : 1 a face" },
        { x: 495, y: 354, width: 295, height: 166, title: "GOURD", faces: [5], faceSize: 54, pays: "1 : 1 a face" },
        { x: 800, y: 354, width: 295, height: 166, title: "DEER", faces: [6], faceSize: 54, pays: "1 : 1 a face" }
    ]
}
