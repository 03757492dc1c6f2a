// The rules of sports guessing.
import QtQuick
import Kit

DialogFrame {
    title: _txt("How sports guessing works")
    windowWidth: 900
    windowHeight: 600
    hasCloseButton: false

    header: IconButton {
        objectName: "close_btn"
        x: 900 - width - 16
        y: 14
        icon: "close"
    }

    Panel {
        anchors.fill: parent
        sunken: true

        Label {
            anchors.fill: parent
            anchors.margins: 24
            size: 22
            wrap: true
            alignLeft: true
            caption: _txt("Pick a match, then back team 1, team 2 or, where it is offered, a draw. A handicap is added to a team's score before the result is decided. When your side wins, your stake times the odds is yours to collect under My bets. If a match is called off, collect your stake back there as a refund. After a bet you always keep the least gold shown in the bet box.")
        }
    }
}
