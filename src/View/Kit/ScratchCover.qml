// The foil over a scratch card: the finger wears it away (Host/Scene/ScratchSurface.h).
import QtQuick
import Host

ScratchSurface {
    color: "#b8becc"
    stripe: "#cfd4e0"
    brush: 30
}
