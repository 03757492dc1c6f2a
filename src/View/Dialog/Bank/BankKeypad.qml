// Ten digits, a clear key and a delete key. On a keyboard, the digit keys and Backspace press
// them, once the keypad is shown or one of its keys was tapped, until a text field takes the keys.
import QtQuick
import Kit

Grid {
    id: keypad

    width: 380
    height: 400
    columns: 3
    spacing: 10
    focus: true

    onVisibleChanged: if (visible) forceActiveFocus()
    Component.onCompleted: if (visible) forceActiveFocus()
    Keys.onPressed: (event) => {
        const digit = event.text.length === 1 && event.text >= "0" && event.text <= "9"
        const name = digit ? event.text : event.key === Qt.Key_Backspace ? "Delete" : ""
        if (name === "")
            return
        for (let i = 0; i < keypad.children.length; ++i) {
            if (keypad.children[i].objectName === "Key" + name)
                keypad.children[i].tap()
        }
        event.accepted = true
    }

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
            onTapped: keypad.forceActiveFocus()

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
