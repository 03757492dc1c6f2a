// The operate layer of a betting table. A game adds its quick raises, as children or in the drawer.
import QtQuick
import Kit

FullView {
    id: panel
    objectName: "OperateLayer"

    // What stands in the drawer, left of the slider, and the room that it takes.
    property alias drawerContent: drawerExtras.data
    property real drawerExtraWidth: 0

    component Action: Button {
        width: 194
        visible: false
    }
    component PreAction: Toggle {
        width: 194
        height: 64
        size: 20

        Rectangle {
            z: -1
            anchors.fill: parent
            radius: 14
            color: Theme.panel
            border.color: Theme.line
        }
    }

    Item {
        id: row
        x: 644
        y: 640
        width: 606
        height: 64

        Action {
            objectName: "BtnGiveup"
            look: "stop"
            caption: _txt("Fold")
        }
        Action {
            objectName: "BtnCheck"
            look: "go"
            caption: _txt("Check")
        }
        Action {
            objectName: "BtnCall"
            look: "go"
        }
        Action {
            objectName: "BtnAllIn"
            caption: "ALL IN"
        }
        Action {
            id: raise
            objectName: "BtnRaise"
        }
    }
    Panel {
        objectName: "BetSilder"
        // It stands over the seats beside it while the player picks his raise, and goes with the raise.
        property bool mayOverlap: true

        property real openness: 0

        x: row.x + row.width - width
        y: row.y - height - 10 + 60 * (1 - openness)
        width: Math.max(raise.width, 104 + panel.drawerExtraWidth)
        height: 376
        visible: raise.visible && openness > 0
        enabled: false
        opacity: openness
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2

        Panel {
            x: 14
            y: 14
            width: parent.width - 28
            height: 52
            sunken: true

            Label {
                objectName: "RaiseAmount"
                anchors.fill: parent
                anchors.margins: 6
                size: 28
                bold: true
                color: Theme.amount
            }
        }
        Slider {
            objectName: "SliderControl"
            x: (parent.width + panel.drawerExtraWidth - width) / 2
            y: 76
            width: 72
            height: 286
            orientation: Qt.Vertical
        }
        Item {
            id: drawerExtras
            anchors.fill: parent
        }
    }
    Row {
        objectName: "PreActions"
        x: row.x
        y: row.y
        spacing: 12
        visible: false

        PreAction { objectName: "BtnPreOneBet" }
        PreAction {
            objectName: "BtnPrePass"
            caption: _txt("Check / Fold")
        }
        PreAction {
            objectName: "BtnPreBet"
            caption: _txt("Call any")
        }
    }
    Panel {
        objectName: "Hosting"
        anchors.fill: row
        anchors.margins: -8
        visible: false
        color: Theme.panel
        border.color: Theme.trim

        Blocker {}
        Label {
            x: 20
            width: parent.width - 250
            height: parent.height
            size: 22
            alignLeft: true
            caption: _txt("Auto-play is on")
        }
        Button {
            objectName: "BtnHostingCancel"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            caption: _txt("I'm back")
        }
    }
}
