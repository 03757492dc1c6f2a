// The sic-bo table.
import QtQuick

DiceScene {
    seats: DiceSeatsLayer {}
    // Areas 1 to 11, as the server numbers them.
    betAreas: [
        { x: 190, y: 182, width: 200, height: 166, title: "SMALL", range: "4 - 10", pays: "1 : 1" },
        { x: 890, y: 182, width: 200, height: 166, title: "BIG", range: "11 - 17", pays: "1 : 1" },
        { x: 398, y: 182, width: 150, height: 166, title: "ODD", pays: "1 : 1" },
        { x: 732, y: 182, width: 150, height: 166, title: "EVEN", pays: "1 : 1" },
        { x: 190, y: 354, width: 144, height: 166, title: "ONE", faces: [1], faceSize: 44, pays: "1 : 1 a die" },
        { x: 342, y: 354, width: 144, height: 166, title: "TWO", faces: [2], faceSize: 44, pays: "1 : 1 a die" },
        { x: 494, y: 354, width: 144, height: 166, title: "THREE", faces: [3], faceSize: 44, pays: "1 : 1 a die" },
        { x: 646, y: 354, width: 144, height: 166, title: "FOUR", faces: [4], faceSize: 44, pays: "1 : 1 a die" },
        { x: 798, y: 354, width: 144, height: 166, title: "FIVE", faces: [5], faceSize: 44, pays: "1 : 1 a die" },
        { x: 950, y: 354, width: 144, height: 166, title: "SIX", faces: [6], faceSize: 44, pays: "1 : 1 a die" },
        { x: 556, y: 182, width: 168, height: 166, title: "ANY TRIPLE", faces: [6, 6, 6], faceSize: 30, pays: "24 : 1" }
    ]
}
