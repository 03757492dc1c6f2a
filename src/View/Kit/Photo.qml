// A player's round photo: the default face for the sex, until a picture that decodes covers it.
// With no `face`, no border and less `roundness`, it shows any other downloaded picture.
import QtQuick
import Meja.Art

Picture {
    // 1 male, 0 female.
    property int sex: 0
    // A data: URL.
    property url source
    property string face: sex === 1 ? "👨" : "👩"
    property color borderColor: "#8791c9"
    property real borderWidth: 3
    // A share of the short side: 0.5 is round.
    property real roundness: 0.5
    property real size: 76

    implicitWidth: size
    implicitHeight: size
    layers: {
        const inner = 1 - 2 * borderWidth / Math.max(1, Math.min(width, height))
        return [{ plate: String(borderColor), radius: roundness },
                { plate: "#33417f", radius: roundness, scale: inner },
                { emoji: face, scale: 0.64 },
                { photo: String(source), radius: roundness, scale: inner }]
    }
}
