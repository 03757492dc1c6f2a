// A text with markup. Given a width it shrinks to fit, and only then is cut off. With `wrap` it
// breaks into lines, and shrinks when it is also given a height.
import QtQuick
import Kit

Text {
    property string caption
    property int size: 24
    property bool bold: false
    property bool wrap: false
    property bool alignLeft: false
    property bool alignRight: false
    // For what a player wrote, which may be too long to show: being cut off is no fault.
    property bool mayElide: false

    text: styled(caption)
    textFormat: Text.StyledText
    color: Theme.text
    linkColor: Theme.amount
    font.family: Theme.font
    font.pixelSize: size
    font.bold: bold
    fontSizeMode: wrap ? Text.Fit : Text.HorizontalFit
    minimumPixelSize: Math.min(size, Math.max(13, Math.round(size * 0.6)))
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: Text.ElideRight
    horizontalAlignment: alignLeft ? Text.AlignLeft : alignRight ? Text.AlignRight : Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
