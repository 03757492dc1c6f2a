// The gold coin.
import QtQuick
import Meja.Art

Picture {
    property real size: 32

    implicitWidth: size
    implicitHeight: size
    layers: [{ drawing: "Coin" }]
}
