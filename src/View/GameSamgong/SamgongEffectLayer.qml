// The effect layer of the Samgong table: the start banner and the versus in the middle, the
// player's own win banner just below it, gone before the result's chips land there, the special
// hand of the player's own rising into the middle with its light, and the burst of a hand that
// went bust over the own hand.
import QtQuick
import Kit
import "../GameBase"

// Each effect stands over the table, its cards and its chips on purpose, for a moment.
FullView {
    id: effects

    // A banner's text over its picture.
    component Caption: Label {
        anchors.centerIn: parent
        bold: true
        color: "#fff4c2"
        style: Text.Outline
    }
    // Shown at rest: full size and opaque, so that only the playing clip moves it.
    component Idle: SequentialAnimation {
        required property Item effect

        PropertyAction { target: effect; property: "visible"; value: false }
        PropertyAction { target: effect; property: "opacity"; value: 1 }
        PropertyAction { target: effect; property: "scale"; value: 1 }
    }
    // It grows in from the scale `grow`, stays, and fades out.
    component Pop: SequentialAnimation {
        required property Item effect
        property real grow: 0.3
        property int stay: 700

        ParallelAnimation {
            NumberAnimation { target: effect; property: "scale"; from: grow; to: grow > 1 ? 0.92 : 1.08; duration: 250 }
            NumberAnimation { target: effect; property: "opacity"; from: 0; to: 1; duration: 200 }
        }
        NumberAnimation { target: effect; property: "scale"; to: 1; duration: 120 }
        PauseAnimation { duration: stay }
        NumberAnimation { target: effect; property: "opacity"; to: 0; duration: 300 }
        PropertyAction { target: effect; property: "visible"; value: false }
    }

    Item {
        id: start
        objectName: "EffectStart"
        readonly property bool mayOverlap: true
        x: 640 - width / 2
        y: 330 - height / 2
        width: 420
        height: 200
        visible: false

        Sprite {
            anchors.fill: parent
            atlas: "samgongshow"
            sprite: "sam_start"
        }
        Caption {
            width: 300
            height: 60
            size: 40
            styleColor: "#0c2a18"
            caption: _txt("Game start")
        }
        // Gone within the second after which the betting's countdown shows.
        Pop { objectName: "Start_Effect"; effect: start; stay: 300 }
        Idle { objectName: "Start_Idle"; effect: start }
    }

    Item {
        id: versus
        objectName: "EffectVS"
        readonly property bool mayOverlap: true
        x: 640 - width / 2
        y: 330 - height / 2
        width: 220
        height: 220
        visible: false

        Sprite {
            anchors.fill: parent
            atlas: "samgongshow"
            sprite: "sam_vs"
        }
        Caption {
            width: 120
            height: 70
            size: 58
            styleColor: "#3a0a0a"
            caption: _txt("VS")
        }
        Pop { objectName: "Effect_VS"; effect: versus; grow: 2.2; stay: 600 }
        Idle { objectName: "VS_Idle"; effect: versus }
    }

    Item {
        id: win
        objectName: "EffectWin"
        readonly property bool mayOverlap: true
        x: 640 - width / 2
        y: 410 - height / 2
        width: 360
        height: 180
        visible: false

        Sprite {
            anchors.fill: parent
            atlas: "samgongshow"
            sprite: "sam_win_banner"
        }
        Caption {
            anchors.verticalCenterOffset: -22
            width: 260
            height: 40
            size: 30
            color: "#fffaf0"
            styleColor: "#5a3004"
            caption: _txt("You win!")
        }
        Caption {
            objectName: "WinMoney"
            anchors.verticalCenterOffset: 22
            width: 260
            height: 44
            size: 34
            styleColor: "#5a3004"
        }
        Pop { objectName: "Effect_Win"; effect: win; grow: 0.4; stay: 800 }
        Idle { objectName: "Win_Idle"; effect: win }
    }

    // The code raises it into its place and times its parts.
    Item {
        objectName: "EffectSpecialCard"
        readonly property bool mayOverlap: true
        x: 640 - width / 2
        y: 330 - height / 2
        width: 360
        height: 300
        visible: false

        Sprite {
            objectName: "BgLight"
            anchors.centerIn: parent
            width: 340
            height: 340
            atlas: "samgongshow"
            sprite: "sam_special_back"
            visible: false
        }
        Sprite {
            objectName: "EffectLight"
            anchors.centerIn: parent
            width: 300
            height: 300
            atlas: "samgongshow"
            sprite: "sam_special_light"
        }
        SpriteAnimation {
            objectName: "AnimSpecialCard"
            x: (parent.width - width) / 2
            y: 20
            width: 240
            height: 200
            atlas: "samgongshow"
            sprite: "sam_special_1"
            frames: ["sam_special_1", "sam_special_2", "sam_special_3", "sam_special_4"]
            seconds: 0.4
        }
        Item {
            objectName: "SpecialCardLabel"
            property alias caption: type.caption

            x: (parent.width - width) / 2
            y: 214
            width: 280
            height: 56

            Sprite {
                anchors.fill: parent
                atlas: "samgongshow"
                sprite: "sam_special_plate"
            }
            Caption {
                id: type
                width: parent.width - 24
                height: parent.height
                size: 30
                styleColor: "#3a0a0a"
            }
        }
    }

    Item {
        objectName: "EffectCardExplode"
        anchors.fill: parent

        CardBurst {
            objectName: "CardExplodeEffect_0"
            x: 640 - width / 2
            y: 520 - height / 2
            atlas: "samgongshow"
            sprite: "sam_burst"
        }
    }
}
