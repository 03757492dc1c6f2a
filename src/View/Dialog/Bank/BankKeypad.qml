// Ten digits, a clear key and a delete key.
import QtQuick
import Kit

Grid {
    id: keypad

    width: 380
    height: 400
    columns: 3
    spacing: 10

    Repeater {
        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "Clear", "0", "Delete"]

        Button {
            id: key

            required property string modelData
            readonly property bool isDigit: modelData.length === 1

            objectName: "Key" + modelData
            width: (keypad.width - 2 * keypad.spacing) / 3
            height: (keypad.height - 3 * keypad.spacing) / 4
            look: isDigit ? "plain" : "blue"
            size: isDigit ? 36 : 24
            caption: isDigit ? modelData : modelData === "Clear" ? _txt("Clear") : ""

            Icon {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: key.pressed ? 2 : -2
                visible: key.modelData === "Delete"
                name: "backspace"
                size: 36
            }
        }
    }
}
