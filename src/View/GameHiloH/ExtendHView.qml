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
        { x: 190, y: 196, width: 295, height: 148, title: "FISH", faces: [1], faceSize: 70, pays: "1 : 1 a face" },
        { x: 495, y: 196, width: 295, height: 148, title: "PRAWN", faces: [2], faceSize: 70, pays: "1 : 1 a face" },
        { x: 800, y: 196, width: 295, height: 148, title: "CRAB", faces: [3], faceSize: 70, pays: "1 : 1 a face" },
        { x: 190, y: 352, width: 295, height: 148, title: "ROOSTER", faces: [4], faceSize: 70, pays: "1 : 1 a face" },
        { x: 495, y: 352, width: 295, height: 148, title: "GOURD", faces: [5], faceSize: 70, pays: "1 : 1 a face" },
        { x: 800, y: 352, width: 295, height: 148, title: "DEER", faces: [6], faceSize: 70, pays: "1 : 1 a face" }
    ]
}
