// A tab of sports guessing: its face, "tab_selected" or "tab_unselected", under the tab's picture,
// which is the atlas's sprite "Icon" or a downloaded "Texture".
import QtQuick
import Kit

Tappable {
    property alias sprite: face.sprite

    width: 190
    height: 64

    Sprite {
        id: face
        anchors.fill: parent
        atlas: "quiz"
        sprite: "tab_unselected"
    }
    Sprite {
        objectName: "Icon"
        anchors.fill: parent
        anchors.margins: 10
        atlas: "quiz"
    }
    Photo {
        objectName: "Texture"
        anchors.centerIn: parent
        size: 48
        face: "⚽"
        roundness: 0.2
        borderWidth: 0
        visible: false
    }
    RedDot {
        objectName: "RedDot"
        // Within the tab, since the strip lays the tabs side by side.
        x: parent.width - width - 6
        y: 6
        visible: false
    }
}
