// The lucky wheel: ten prizes under a pointer, a ring of lights, the spin button in the middle;
// beside it the fund in IDR with its claim, the spins earned by winning hands, and the store.
import QtQuick
import Kit

DialogFrame {
    id: frame

    title: _txt("Lucky wheel")
    windowWidth: 1160
    windowHeight: 690

    Sprite {
        objectName: "Light"
        x: 0
        y: 0
        width: 560
        height: 560
        atlas: "luckwheel"
        sprite: "wheel_lights"
    }
    Item {
        objectName: "Turntable"
        x: 40
        y: 40
        width: 480
        height: 480

        Sprite {
            anchors.fill: parent
            atlas: "luckwheel"
            sprite: "wheel_face"
        }
        Repeater {
            model: 10
            delegate: LuckwheelSlot {
                required property int index
                objectName: "Award_" + (index + 1)
                rotation: 36 * index
            }
        }
    }
    Sprite {
        x: 250
        y: -22
        width: 60
        height: 80
        atlas: "luckwheel"
        sprite: "wheel_pointer"
    }
    Tappable {
        objectName: "BtnTurn"
        x: 200
        y: 200
        width: 160
        height: 160

        property alias sprite: turnFace.sprite

        Sprite {
            id: turnFace
            anchors.fill: parent
            atlas: "luckwheel"
            sprite: "btn_start"
        }
        Label {
            x: 10
            y: 36
            width: 140
            height: 48
            size: 36
            bold: true
            color: Theme.ink
            caption: _txt("SPIN")
        }
        Label {
            objectName: "Label"
            x: 16
            y: 86
            width: 128
            height: 34
            size: 22
            bold: true
            color: Theme.ink
        }
    }

    Label {
        objectName: "LbTime"
        x: 590
        y: -6
        width: 520
        height: 34
        size: 20
        alignLeft: true
        color: Theme.muted
    }
    Label {
        objectName: "LbFund"
        x: 590
        y: 36
        width: 370
        height: 34
        size: 22
        bold: true
        alignLeft: true
        caption: _txt("Fund: fill it for a phone credit")
    }
    ProgressBar {
        objectName: "LotteryProgress"
        x: 590
        y: 78
        width: 370
        height: 40
        tint: Theme.go

        Label {
            objectName: "Label"
            anchors.fill: parent
            size: 20
            bold: true
            style: Text.Outline
            styleColor: Theme.night
        }
    }
    Button {
        objectName: "BtnCard"
        x: 976
        y: 66
        width: 136
        height: 64
        caption: _txt("Claim")

        Rectangle {
            objectName: "SpriteLight"
            z: -1
            x: -8
            y: -8
            width: parent.width + 16
            height: parent.height + 6
            radius: 20
            color: "transparent"
            border.color: "#fff6c8"
            border.width: 4
            opacity: 0.8
        }
    }

    Item {
        objectName: "BackInside"
        x: 590
        y: 150
        width: 522
        height: 400

        Panel {
            width: parent.width
            height: 228
            sunken: true
        }
        Label {
            x: 20
            y: 12
            width: parent.width - 40
            height: 34
            size: 22
            bold: true
            alignLeft: true
            caption: _txt("Win hands at QiuQiu for free spins")
        }
        Label {
            objectName: "LabelPlay"
            x: 20
            y: 56
            width: 300
            height: 40
            size: 24
            alignLeft: true
            color: Theme.muted
        }
        Label {
            objectName: "LabelProgress"
            x: 330
            y: 56
            width: 172
            height: 40
            size: 30
            bold: true
            alignRight: true
        }
        Button {
            objectName: "BtnThanks"
            x: 131
            y: 118
            width: 260
            height: 68
            look: "go"
            caption: _txt("Get a spin")

            Rectangle {
                objectName: "Mask"
                anchors.fill: parent
                radius: 14
                color: "#99060a1a"
            }
        }
        Panel {
            objectName: "Hint"
            x: 20
            y: 56
            width: parent.width - 40
            height: 130
            visible: false

            Label {
                objectName: "LabelDay"
                anchors.fill: parent
                anchors.margins: 12
                size: 22
                wrap: true
                color: Theme.amount
                caption: _txt("You have earned all of today's spins. Come back tomorrow!")
            }
        }
        Label {
            objectName: "LabelFly"
            x: 161
            y: 150
            width: 200
            height: 40
            size: 30
            bold: true
            color: Theme.amount
            style: Text.Outline
            styleColor: Theme.night
            caption: _txt("+1 spin")
            visible: false
        }
        Label {
            x: 20
            y: 244
            width: parent.width - 40
            height: 60
            size: 20
            wrap: true
            color: Theme.muted
            caption: _txt("Every top-up brings spins too.")
        }
        Button {
            objectName: "BtnStore"
            x: 131
            y: 314
            width: 260
            height: 68
            caption: _txt("Top up")
        }
    }

    Item {
        id: fly

        objectName: "EffectFly"
        x: 230
        y: 230
        width: 100
        height: 100
        visible: false

        Emoji {
            anchors.centerIn: parent
            size: 64
            text: "💵"
        }
        Particles {
            objectName: "Particle"
            anchors.centerIn: parent
            width: 200
            height: 200
            kind: "sparkles"
        }
        SequentialAnimation {
            objectName: "tween"
            ParallelAnimation {
                NumberAnimation { target: fly; property: "x"; from: 230; to: 730; duration: 700; easing.type: Easing.InOutQuad }
                NumberAnimation { target: fly; property: "y"; from: 230; to: 48; duration: 700; easing.type: Easing.InOutQuad }
                NumberAnimation { target: fly; property: "scale"; from: 1; to: 0.6; duration: 700 }
            }
            PropertyAction { target: fly; property: "visible"; value: false }
        }
    }

    // Over the whole window, its close button too.
    LuckwheelClaim {
        objectName: "GetReward"
        parent: frame.window
        z: 1
        anchors.fill: parent
        visible: false
    }
}
