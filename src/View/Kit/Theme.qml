// The colours and measures that all views share.
pragma Singleton
import QtQuick

QtObject {
    readonly property color night: "#0b1026"
    readonly property color well: "#0f1533"
    readonly property color panel: "#18204a"
    readonly property color row: "#222c60"
    readonly property color line: "#46507f"
    readonly property color gold: "#f5b82e"
    readonly property color trim: "#ecc568"
    readonly property color amount: "#ffd966"
    readonly property color go: "#2fb36d"
    readonly property color stop: "#d64550"
    readonly property color blue: "#3f63d8"
    readonly property color alert: "#ff4757"
    readonly property color text: "#f4f1ea"
    readonly property color muted: "#aab2dd"
    readonly property color cream: "#fffaf0"
    readonly property color ink: "#3a2405"
    readonly property color shade: "#c0060a1a"

    readonly property string font: "Noto Sans"
    readonly property int touch: 56
}
