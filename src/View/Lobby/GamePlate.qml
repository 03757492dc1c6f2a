// What all the lobby's large buttons share: a plate in the game's colours that dips when pressed.
// One that cannot be played keeps its colours, a little darker, so that the lobby stays a whole.
import QtQuick
import Host
import Kit
import Meja.Art

Item {
    id: plate

    default property alias content: face.data
    property int game
    property color tint: "white"
    property color borderColor: "#50ffffff"
    // This client has no such table.
    property bool isAbsent: false
    readonly property color shownTint: isAbsent && Qt.colorEqual(tint, "white") ? "#c4c6d4" : tint
    readonly property var colors: ({
        3: ["#12908e", "#0a4545"], 7: ["#6a5ae0", "#2c2470"], 8: ["#22a86e", "#0b5236"],
        9: ["#c8553d", "#5f271c"], 10: ["#4f9a2e", "#1f4a14"], 11: ["#d08a1d", "#65420e"],
        12: ["#1f8fc9", "#0e3f63"], 13: ["#b5413f", "#531a22"], 14: ["#3f63d8", "#1f2f6a"],
        15: ["#d06a28", "#66290f"], 17: ["#a03a8c", "#471640"], 18: ["#8e44ad", "#451f54"],
        21: ["#5b7a99", "#24344d"], 22: ["#c2366f", "#5c1935"]
    })[game] ?? ["#34407f", "#1b2350"]

    TouchArea {
        id: touch
        anchors.fill: parent
    }
    Picture {
        id: face
        anchors.fill: parent
        scale: touch.pressed ? 0.97 : 1
        tint: plate.shownTint
        layers: [{ plate: plate.colors[0], to: plate.colors[1], border: String(plate.borderColor),
                   radius: 24 / Math.max(1, Math.min(width, height)) }]

        Icon {
            x: parent.width - width - 14
            y: 14
            visible: plate.isAbsent
            name: "hourglass_empty"
            size: 26
            opacity: 0.6
        }
    }
}
