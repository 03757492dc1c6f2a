// A line through `points` ([x, y] pairs from the item's centre, y up), drawn from the first point
// up to `progress` of its length, in `color`, with round joints. The host's DrawLine draws it.
import QtQuick

Item {
    id: line

    property var points: []
    property real progress: 1
    property color color: "#f5b82e"
    property real thickness: 8

    readonly property var legs: {
        const legs = []
        let start = 0
        for (let i = 1; i < points.length; ++i) {
            const from = points[i - 1], to = points[i]
            const length = Math.hypot(to[0] - from[0], to[1] - from[1])
            legs.push({ from: from, to: to, start: start, length: length })
            start += length
        }
        return legs
    }
    readonly property real length: legs.length ? legs[legs.length - 1].start + legs[legs.length - 1].length : 0

    width: 1
    height: 1

    Repeater {
        model: line.legs.length

        Rectangle {
            id: segment

            required property int index
            readonly property var leg: line.legs[index]
            readonly property real shown: Math.max(0, Math.min(leg.length, line.progress * line.length - leg.start))
            readonly property real angle: Math.atan2(leg.from[1] - leg.to[1], leg.to[0] - leg.from[0])

            visible: shown > 0
            x: line.width / 2 + leg.from[0] - line.thickness / 2
            y: line.height / 2 - leg.from[1] - line.thickness / 2
            width: shown + line.thickness
            height: line.thickness
            radius: line.thickness / 2
            color: line.color
            transformOrigin: Item.TopLeft
            transform: Rotation {
                origin.x: line.thickness / 2
                origin.y: line.thickness / 2
                angle: segment.angle * 180 / Math.PI
            }
        }
    }
}
