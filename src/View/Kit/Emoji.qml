// One colour emoji, as large as the item.
import QtQuick
import Meja.Art

Picture {
    property string text
    property real size: 48

    implicitWidth: size
    implicitHeight: size
    layers: [{ emoji: text }]
}
