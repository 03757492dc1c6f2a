// A field for several lines of text. It signals `edited`.
import QtQuick
import QtQuick.Templates as T
import Kit

T.TextArea {
    id: box

    // Longer text is cut to this many characters, as a one-line field does.
    property int maximumLength: 32767
    signal edited

    implicitWidth: 480
    implicitHeight: 200
    padding: 16
    color: Theme.text
    placeholderTextColor: Qt.darker(Theme.muted, 1.25)
    selectionColor: Theme.blue
    selectedTextColor: Theme.text
    font.family: Theme.font
    font.pixelSize: 22
    wrapMode: TextEdit.Wrap
    onTextChanged: {
        if (length > maximumLength) remove(maximumLength, length)
        if (activeFocus) edited()
    }
    onVisibleChanged: if (!visible) focus = false

    background: Panel {
        color: Theme.well
        border.color: box.activeFocus ? Theme.gold : Theme.line
        border.width: 2
    }

    Text {
        anchors.fill: parent
        anchors.margins: box.padding
        visible: !box.length && !box.preeditText
        text: box.placeholderText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: box.placeholderTextColor
        font: box.font
    }
}
