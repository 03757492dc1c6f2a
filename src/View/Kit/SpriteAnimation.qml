// A sprite with a "frame" effect: it steps through `frames`, or, with none, hops and wiggles.
import QtQuick
import Kit

Sprite {
    id: root

    property list<string> frames
    property real seconds: 1.2
    // Plays by itself for as long as it is shown.
    property bool looping: false

    property real progress: 0
    readonly property real swing: frames.length > 0 ? 0 : Math.sin(progress * 4 * Math.PI)

    onProgressChanged: {
        if (frames.length > 0)
            sprite = frames[Math.min(frames.length - 1, Math.floor(progress * frames.length))]
    }
    transform: [
        Rotation {
            origin.x: root.width / 2
            origin.y: root.height * 0.8
            angle: root.swing * 9
        },
        Translate { y: -Math.abs(root.swing) * root.height * 0.1 }
    ]

    NumberAnimation {
        objectName: "frame"
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: root.seconds * 1000
        loops: root.looping ? Animation.Infinite : 1
        running: loops < 0 && root.visible
    }
}
