// The sic-bo table.
import QtQuick

DiceScene {
    seats: DiceSeatsLayer {}
    // Areas 1 to 11, as the server numbers them.
    betAreas: [
        { x: 190, y: 196, width: 200, height: 148, title: "SMALL", range: "4 - 10", pays: "1 : 1" },
        { x: 890, y: 196, width: 200, height: 148, title: "BIG", range: "11 - 17", pays: "1 : 1" },
        { x: 398, y: 196, width: 150, height: 148, title: "ODD", pays: "1 : 1" },
        { x: 732, y: 196, width: 150, height: 148, title: "EVEN", pays: "1 : 1" },
        { x: 190, y: 352, width: 144, height: 148, title: "ONE", faces: [1], faceSize: 44, pays: "1 : 1 a die" },
        { x: 342, y: 352, width: 144, height: 148, title: "TWO", faces: [2], faceSize: 44, pays: "1 : 1 a die" },
        { x: 494, y: 352, width: 144, height: 148, title: "THREE", faces: [3], faceSize: 44, pays: "1 : 1 a die" },
        { x: 646, y: 352, width: 144, height: 148, title: "FOUR", faces: [4], faceSize: 44, pays: "1 : 1 a die" },
        { x: 798, y: 352, width: 144, height: 148, title: "FIVE", faces: [5], faceSize: 44, pays: "1 : 1 a die" },
        { x: 950, y: 352, width: 144, height: 148, title: "SIX", faces: [6], faceSize: 44, pays: "1 : 1 a die" },
        { x: 556, y: 196, width: 168, height: 148, title: "ANY TRIPLE", faces: [6, 6, 6], faceSize: 34, pays: "24 : 1" }
    ]
}
