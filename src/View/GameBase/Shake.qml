// The "shake" of a tile or card whose player's time is running out. Its owner moves by `offset`.
import QtQuick

SequentialAnimation {
    id: shake
    objectName: "shake"

    property real wobble: 0
    readonly property real offset: running ? wobble : 0

    loops: Animation.Infinite

    NumberAnimation { target: shake; property: "wobble"; to: 5; duration: 60 }
    NumberAnimation { target: shake; property: "wobble"; to: -5; duration: 60 }
}
