// The lobby's video offer.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Free videos")
    windowWidth: 760
    windowHeight: 560

    VideoAdPanel {
        anchors.fill: parent
    }
}
