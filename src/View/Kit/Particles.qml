// A "particle" effect over the item's area. It draws only while it plays.
import QtQuick
import Meja.Art

Item {
    id: root

    // "sparkles" burst from the middle, "coins" rain from the top, "rays" turn behind a prize.
    property string kind: "sparkles"
    property color color: "#ffd966"
    property int count: kind === "coins" ? 28 : 18
    property real seconds: kind === "rays" ? 2.4 : kind === "coins" ? 1.8 : 0.9
    // Plays by itself for as long as it is shown.
    property bool looping: false

    property real progress: 0

    // From 0 to 1: evenly scattered over the particles, and the same at every play.
    function scatter(index, step) {
        return (index + 1) * step % 1
    }

    implicitWidth: 320
    implicitHeight: 320

    NumberAnimation {
        id: play
        objectName: "particle"
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: root.seconds * 1000
        loops: root.looping ? Animation.Infinite : 1
        running: loops < 0 && root.visible
    }

    Repeater {
        model: !play.running || !root.visible ? 0 : root.kind === "rays" ? 1 : root.count
        delegate: root.kind === "rays" ? rays : root.kind === "coins" ? coin : sparkle
    }

    Component {
        id: rays

        Picture {
            width: root.width
            height: root.height
            layers: [{ drawing: "Rays", color: String(root.color) }]
            // Two rays on, so that a loop has no seam.
            rotation: root.progress * 60
            opacity: root.looping ? 1 : Math.min(1, 3 * Math.sin(root.progress * Math.PI))
        }
    }

    Component {
        id: coin

        Coin {
            required property int index
            readonly property real delay: root.scatter(index, 0.755)
            readonly property real fall: root.looping ? (root.progress + delay) % 1
                                                      : Math.max(0, root.progress * 2 - delay)

            size: 28 + index % 3 * 8
            x: root.scatter(index, 0.57) * (root.width - width)
            y: fall * (0.3 + 0.7 * fall) * (root.height - height)
            rotation: fall * (index % 2 ? 300 : -300)
            opacity: Math.max(0, Math.min(1, 8 * fall, 6 * (1 - fall)))
        }
    }

    Component {
        id: sparkle

        Picture {
            required property int index
            readonly property real angle: index / root.count * 2 * Math.PI
            readonly property real age: root.looping ? (root.progress + root.scatter(index, 0.755)) % 1
                                                     : root.progress
            readonly property real reach: (1 - (1 - age) ** 3) * (0.4 + 0.6 * root.scatter(index, 0.618))

            width: 20 + index % 3 * 10
            height: width
            x: (root.width - width) * (1 + Math.cos(angle) * reach) / 2
            y: (root.height - height) * (1 + Math.sin(angle) * reach) / 2
            layers: [{ drawing: "Sparkle", color: String(root.color) }]
            rotation: age * 90
            opacity: Math.min(1, 2.5 * (1 - age))
        }
    }
}
