// The raised button. Its text is `caption`, also reachable as the widget "Label".
import QtQuick
import Host
import Kit

Item {
    id: button

    property alias caption: label.caption
    property alias size: label.size
    // "gold", "go", "stop", "blue", "plain" or "grey". A disabled button is grey.
    property string look: "gold"
    // Room kept clear of the caption on each side, for a button that carries an icon.
    property int inset: 10
    readonly property alias pressed: touch.pressed
    readonly property string shownLook: enabled ? look : "grey"
    readonly property color face: ({ gold: Theme.gold, go: Theme.go, stop: Theme.stop, blue: Theme.blue,
                                     plain: "#34407f", grey: "#565b73" })[shownLook]
    signal tapped

    // As a tap of the finger does, for a key that stands for the button.
    function tap() { touch.tap() }

    implicitWidth: 200
    implicitHeight: 64

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 5
        radius: 14
        color: Qt.darker(button.face, 1.8)
    }
    Rectangle {
        y: touch.pressed ? 4 : 0
        width: parent.width
        height: parent.height - 5
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(button.face, 1.2) }
            GradientStop { position: 1; color: button.face }
        }
        Label {
            id: label
            objectName: "Label"
            anchors.fill: parent
            anchors.leftMargin: button.inset
            anchors.rightMargin: button.inset
            bold: true
            color: button.shownLook === "gold" ? Theme.ink : button.shownLook === "grey" ? "#c3c7d9" : "white"
        }
    }
    TouchArea {
        id: touch
        anchors.fill: parent
        onTapped: button.tapped()
    }
}
