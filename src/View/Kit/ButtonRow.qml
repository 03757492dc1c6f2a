// A row of buttons that stand still once their window is open, so that a tap never lands on a
// button that has just slid under the finger. Until then it lays out the shown buttons side by
// side, like a Row. From then on a button that hides leaves its place empty, one that shows again
// takes its old place, and one that had none joins at the right end. The row's size stays, so a
// row that is centred stays where it was too. Outside a window that opens (a Popup) the row
// stands still from the first layout that shows a button.
import QtQuick

Item {
    id: row

    property real spacing: 0
    // The nearest Popup around the row, found at the start.
    property Item opener: null
    readonly property bool settled: !opener || opener.openness >= 1
    property var placed: []
    property var heard: []

    function items() {
        const list = [];
        for (let i = 0; i < children.length; ++i) list.push(children[i]);
        return list;
    }
    function lay() {
        const shown = items().filter(child => child.visible);
        if (!settled || placed.length === 0) {
            let x = 0;
            for (const child of shown) {
                child.x = x;
                x += child.width + spacing;
            }
            implicitWidth = Math.max(0, x - spacing);
            placed = settled ? shown : [];
        } else {
            let end = Math.max(...placed.map(child => child.x + child.width));
            for (const child of shown) {
                if (placed.includes(child)) continue;
                child.x = end + spacing;
                end = child.x + child.width;
                placed.push(child);
            }
        }
        implicitHeight = Math.max(0, ...items().map(child => child.height));
    }
    // Later, so that what code sets right after the view was made counts as the start. A button
    // that goes with the row finds no row to tell.
    function relay() {
        if (typeof lay === "function") Qt.callLater(lay);
    }

    onSettledChanged: relay()
    onChildrenChanged: {
        for (const child of items()) {
            if (heard.includes(child)) continue;
            heard.push(child);
            child.visibleChanged.connect(relay);
            child.widthChanged.connect(relay);
            child.heightChanged.connect(relay);
        }
        relay();
    }
    Component.onCompleted: {
        for (let item = parent; item; item = item.parent) {
            if (item.openness !== undefined) {
                opener = item;
                break;
            }
        }
        relay();
    }
}
