// The wait for a full table: a counter in a glowing ring, beside the prizes. It shrinks into place.
import QtQuick
import Kit

FullView {
    id: view

    property real openness: 1

    component Prize: Panel {
        id: prize

        property int place

        width: 440
        height: 104

        Sprite {
            x: 14
            y: 14
            width: 76
            height: 76
            atlas: "tournament"
            sprite: "medal_" + prize.place
        }
        Coin {
            x: 106
            y: 18
        }
        Label {
            objectName: "LbGold_" + prize.place
            x: 148
            y: 10
            width: 280
            height: 48
            size: 32
            bold: true
            alignLeft: true
            color: Theme.amount
        }
        Icon {
            x: 108
            y: 61
            size: 28
            name: "star"
            color: Theme.go
        }
        Label {
            objectName: "LbIntegral_" + prize.place
            x: 148
            y: 56
            width: 280
            height: 38
            size: 22
            alignLeft: true
        }
    }

    Blocker {}
    Item {
        anchors.centerIn: parent
        width: 960
        height: 540
        scale: 2 - Math.min(1, view.openness)
        opacity: Math.min(1, view.openness)

        Panel {
            anchors.fill: parent
            radius: 26
            color: Theme.panel
            border.color: Theme.trim
            border.width: 2
        }
        Label {
            x: 40
            y: 14
            width: 880
            height: 58
            size: 34
            bold: true
            color: Theme.amount
            caption: _txt("Finding players")
        }
        Rectangle {
            id: glow
            objectName: "EffBlink"
            anchors.centerIn: ring
            width: 324
            height: 324
            radius: 162
            opacity: 0
            color: Theme.gold

            SequentialAnimation {
                objectName: "tween"
                loops: Animation.Infinite

                NumberAnimation { target: glow; property: "opacity"; from: 0.08; to: 0.4; duration: 700 }
                NumberAnimation { target: glow; property: "opacity"; to: 0.08; duration: 700 }
            }
        }
        Rectangle {
            id: ring
            x: 90
            y: 104
            width: 290
            height: 290
            radius: 145
            color: Theme.well
            border.color: Theme.gold
            border.width: 6

            Icon {
                x: 117
                y: 32
                size: 56
                name: "groups"
                color: Theme.muted
            }
            Spinner {
                anchors.centerIn: parent
                visible: !counter.visible && !success.visible
            }
            Row {
                id: counter
                objectName: "IconSlash"
                anchors.centerIn: parent
                visible: false
                spacing: 8

                Label {
                    objectName: "LbNowPeople"
                    size: 84
                    bold: true
                    color: Theme.amount
                }
                Label {
                    size: 84
                    color: Theme.muted
                    caption: "/"
                }
                Label {
                    objectName: "LbMaxPeople"
                    size: 84
                    bold: true
                }
            }
            Label {
                id: success
                objectName: "LbMatchSuccess"
                anchors.centerIn: parent
                width: 250
                visible: false
                size: 38
                bold: true
                color: Theme.amount
                caption: _txt("Table is full!")

                ParallelAnimation {
                    objectName: "tween"

                    NumberAnimation { target: success; property: "opacity"; from: 0; to: 1; duration: 300 }
                    NumberAnimation { target: success; property: "scale"; from: 2; to: 1; duration: 300 }
                }
            }
            Label {
                objectName: "LbTime"
                y: 208
                width: parent.width
                height: 44
                size: 28
                color: Theme.muted
                caption: "00:00"
            }
            Particles {
                objectName: "EffectBurst"
                anchors.centerIn: parent
                width: 480
                height: 480
            }
        }
        Panel {
            x: 456
            y: 96
            width: 464
            height: 306
            sunken: true

            Column {
                id: prizes
                objectName: "RewardInfos"
                x: 12
                y: 12
                visible: false
                spacing: 10

                Prize { place: 1 }
                Prize { place: 2 }
            }
            EmptyHint {
                visible: !prizes.visible
                caption: _txt("Registering…")
            }
            Label {
                objectName: "LbRaiseBlind"
                x: 12
                y: 240
                width: 440
                height: 56
                size: 22
                color: Theme.muted
            }
        }
        Label {
            objectName: "LbWithdrawDesc"
            x: 40
            y: 440
            width: 880
            height: 64
            size: 22
            color: Theme.muted
            caption: _txt("You can withdraw after waiting 10 seconds")
        }
        Button {
            objectName: "BtnWithdraw"
            x: 350
            y: 440
            width: 260
            visible: false
            look: "stop"
            caption: _txt("Withdraw from match")
        }
    }
}
