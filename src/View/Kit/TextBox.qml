// A field for several lines of text. It signals `edited`. Text taller than the box scrolls, and
// the box follows the caret, so that the line being typed always shows.
import QtQuick
import QtQuick.Templates as T
import Kit

FocusScope {
    id: box

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias length: area.length
    property alias cursorPosition: area.cursorPosition
    // Longer text is cut to this many characters, as a one-line field does.
    property int maximumLength: 32767
    property int padding: 16
    signal edited

    implicitWidth: 480
    implicitHeight: 200
    onVisibleChanged: if (!visible) area.focus = false

    Panel {
        anchors.fill: parent
        color: Theme.well
        border.color: box.activeFocus ? Theme.gold : Theme.line
        border.width: 2
    }

    Flickable {
        id: view

        objectName: "TextScroll"
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        contentWidth: width
        contentHeight: area.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        T.TextArea.flickable: T.TextArea {
            id: area

            padding: box.padding - 2
            focus: true
            color: Theme.text
            placeholderTextColor: Qt.darker(Theme.muted, 1.25)
            selectionColor: Theme.blue
            selectedTextColor: Theme.text
            font.family: Theme.font
            font.pixelSize: 22
            wrapMode: TextEdit.Wrap
            onTextChanged: {
                if (length > box.maximumLength) remove(box.maximumLength, length)
                if (activeFocus) box.edited()
            }
            // The caret's line comes into view as it moves.
            onCursorRectangleChanged: {
                const top = cursorRectangle.y
                const bottom = top + cursorRectangle.height + bottomPadding
                if (top - topPadding < view.contentY) view.contentY = Math.max(0, top - topPadding)
                else if (bottom > view.contentY + view.height) view.contentY = bottom - view.height
            }

            Text {
                anchors.fill: parent
                anchors.margins: area.padding
                visible: !area.length && !area.preeditText
                text: area.placeholderText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: area.placeholderTextColor
                font: area.font
            }
        }
    }
}
