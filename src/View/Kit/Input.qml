// A field for one line of text. It signals `edited` and `accepted`.
import QtQuick
import QtQuick.Controls.Basic as Basic
import Kit

Basic.TextField {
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
}
