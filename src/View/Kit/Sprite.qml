// A picture by its name in an atlas (see Host/Scene/Atlas.h), drawn to fill the item. An empty name
// draws nothing. `tint` multiplies its colours.
// Qt Quick has a Sprite too, so `import Kit` goes after `import QtQuick`, also within the kit.
import QtQuick
import Meja.Art

Picture {
    id: root

    property string atlas: "common"
    property string sprite

    // Until then `atlas` may still be waiting for its own binding.
    property bool isComplete: false
    readonly property var entry: isComplete && sprite ? atlasEntry(atlas, sprite) : undefined
    property var drawings: []

    function addDrawing(layer) {
        const { drawing, width = 1, height = 1, scale = 1, dx = 0, dy = 0 } = layer
        const properties = Object.assign({}, layer, {
            width: Qt.binding(() => root.width * width),
            height: Qt.binding(() => root.height * height),
            x: Qt.binding(() => root.width * (dx + (1 - width) / 2)),
            y: Qt.binding(() => root.height * (dy + (1 - height) / 2)),
            scale: scale
        })
        for (const name of ["drawing", "dx", "dy"])
            delete properties[name]
        const file = drawing.includes("/") ? `../${drawing}.qml` : `${drawing}.qml`
        const component = Qt.createComponent(file)
        if (component.status !== Component.Ready)
            throw new Error(component.errorString())
        drawings.push(component.createObject(root, properties))
    }

    function redraw() {
        for (const drawing of drawings.splice(0)) {
            drawing.visible = false
            drawing.destroy()
        }
        const painted = []
        for (const layer of entry?.layers ?? []) {
            if (layer.drawing && !paints(layer.drawing))
                addDrawing(layer)
            else if (typeof layer.text === "string")
                painted.push(Object.assign({}, layer, { text: _txt(layer.text) }))
            else
                painted.push(layer)
        }
        layers = painted
    }

    implicitWidth: 64
    implicitHeight: 64
    onEntryChanged: redraw()
    Component.onCompleted: isComplete = true
}
