// The bet row and the spin button, under the reels. The bet steps down and up around its amount,
// with the prompt beneath it; the round spin button stands at the right. A press of a second turns
// it to automatic spinning, and while free spins run it shows how many are left.
import QtQuick
import Kit

FullView {
    id: operate

    readonly property color labelShadow: "#a0000000"

    component StepButton: Item {
        property alias sprite: face.sprite

        width: 72
        height: 72

        Sprite {
            id: face
            anchors.fill: parent
            anchors.margins: 4
            atlas: "slotspin"
        }
    }
    component SpinCaption: Label {
        anchors.centerIn: parent
        width: parent.width - 24
        height: 46
        size: 30
        bold: true
        color: "white"
        style: Text.Outline
        styleColor: operate.labelShadow
    }

    // The bet row, under the reels and left of the last win.
    Item {
        x: 615 - width / 2
        y: 606
        width: 380
        height: 96

        StepButton {
            objectName: "BtnDecrease"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            sprite: "bet_down"
        }
        Sprite {
            id: betPlate
            x: 80
            width: 220
            height: 96
            atlas: "slotspin"
            sprite: "bet_plate"

            Label {
                objectName: "LbBetMoney"
                x: 10
                y: 8
                width: parent.width - 20
                height: 44
                size: 32
                bold: true
                color: Theme.amount
            }
            Sprite {
                objectName: "BgBetPrompt"
                x: 14
                y: 56
                width: parent.width - 28
                height: 30
                atlas: "slotspin"
                sprite: "bg_bet"

                Label {
                    objectName: "LbBetPrompt"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    size: 18
                    bold: true
                    color: Theme.text
                }
            }
        }
        StepButton {
            objectName: "BtnAdd"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sprite: "bet_up"
        }
    }

    // The spin button with its hint of the long press, at the lower right, under the seats.
    Item {
        objectName: "Spin"
        x: 1140 - width / 2
        y: 624 - height / 2
        width: 160
        height: 160

        Particles {
            objectName: "EffAuto"
            // A glow around the button, that the seats beside show through.
            property bool mayOverlap: true
            anchors.centerIn: parent
            width: 230
            height: 230
            kind: "rays"
            looping: true
            color: "#8fa8ff"
            visible: false
        }
        Sprite {
            objectName: "Arrows"
            anchors.centerIn: parent
            width: 142
            height: 142
            atlas: "slotspin"
            sprite: "spin_arrows"

            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 6000
                loops: Animation.Infinite
                running: parent.visible
            }
        }
        Sprite {
            objectName: "BtnSpin"
            x: 20
            y: 20
            width: 120
            height: 120
            atlas: "slotspin"
            sprite: "btn_spin"

            SpinCaption {
                objectName: "LbSpin"
                caption: _txt("SPIN")
            }
            SpinCaption {
                objectName: "LbAutoSpin"
                caption: _txt("AUTO")
                visible: false
            }
            SpinCaption {
                objectName: "LbFreeSpin"
                anchors.verticalCenterOffset: 10
                size: 36
                color: Theme.ink
                style: Text.Normal
                caption: "0"
                visible: false

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.top
                    anchors.bottomMargin: -8
                    width: 100
                    height: 24
                    size: 17
                    bold: true
                    color: Theme.ink
                    caption: _txt("FREE")
                }
            }
        }
        // The free spins begin: a ring that swells from the button, and sparkles.
        Sprite {
            objectName: "EffIntoFree_1"
            anchors.centerIn: parent
            width: 170
            height: 170
            atlas: "slotspin"
            sprite: "spin_glow"
            visible: false
        }
        Particles {
            objectName: "EffIntoFree_2"
            anchors.centerIn: parent
            width: 260
            height: 260
            kind: "sparkles"
            color: "#ffd966"
        }
    }
}
