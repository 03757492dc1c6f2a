// One of the three mystery chests. Its "shake" lifts, rattles and lowers it.
import QtQuick
import Kit

Item {
    id: chest

    property real lift: 0

    width: 260
    height: 280

    Item {
        objectName: "ParticleEffect"
        anchors.centerIn: picture
        width: 320
        height: 320

        Particles { kind: "rays"; looping: true }
        Particles { looping: true }
    }
    SpriteAnimation {
        id: picture
        objectName: "Picture"
        x: 15
        y: -chest.lift
        width: 230
        height: 230
        atlas: "offers"
        frames: ["chest_1", "chest_2", "chest_3"]
    }
    Label {
        objectName: "MoneyLabel"
        y: 226
        width: parent.width
        height: 48
        size: 34
        bold: true
        color: picture.tint.r < 1 ? Theme.muted : Theme.amount
    }
    SequentialAnimation {
        objectName: "shake"

        NumberAnimation { target: chest; property: "lift"; to: 20; duration: 300 }
        NumberAnimation { target: picture; property: "rotation"; to: 8; duration: 50 }
        NumberAnimation { target: picture; property: "rotation"; to: -8; duration: 100 }
        NumberAnimation { target: picture; property: "rotation"; to: 5; duration: 100 }
        NumberAnimation { target: picture; property: "rotation"; to: 0; duration: 50 }
        NumberAnimation { target: chest; property: "lift"; to: 0; duration: 300 }
    }
}
