// A field for one line of text. It signals `edited` and `accepted`.
import QtQuick
import QtQuick.Templates as T
import Kit

T.TextField {
    id: field

    property bool password: false
    property bool digitsOnly: false
    signal edited

    implicitWidth: 360
    implicitHeight: Theme.touch
    leftPadding: 18
    rightPadding: 18
    color: Theme.text
    placeholderTextColor: Qt.darker(Theme.muted, 1.25)
    selectionColor: Theme.blue
    selectedTextColor: Theme.text
    font.family: Theme.font
    font.pixelSize: 24
    verticalAlignment: TextInput.AlignVCenter
    echoMode: password ? TextInput.Password : TextInput.Normal
    inputMethodHints: digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
    validator: RegularExpressionValidator { regularExpression: field.digitsOnly ? /[0-9]*/ : /.*/ }
    onTextEdited: edited()
    onVisibleChanged: if (!visible) focus = false

    background: Panel {
        color: Theme.well
        border.color: field.activeFocus ? Theme.gold : Theme.line
        border.width: 2
    }

    Text {
        anchors.fill: parent
        anchors.leftMargin: field.leftPadding
        anchors.rightMargin: field.rightPadding
        visible: !field.length && !field.preeditText
        text: field.placeholderText
        textFormat: Text.PlainText
        color: field.placeholderTextColor
        font: field.font
        elide: Text.ElideRight
        horizontalAlignment: field.horizontalAlignment
        verticalAlignment: field.verticalAlignment
    }
}
