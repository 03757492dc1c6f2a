// The oval table: cloth, rail and shadow.
import QtQuick
import Meja.Art

Picture {
    property color color: "#1f9663"

    implicitWidth: 1040
    implicitHeight: 470
    layers: [{ drawing: "Felt", color: String(color) }]
}
