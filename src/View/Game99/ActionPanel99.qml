// QiuQiu's action panel, whose drawer holds the quick raises and the all-in.
import QtQuick
import Kit
import "../GameBase"

ActionPanel {
    component QuickRaise: Button {
        width: 160
        size: 22
        look: "blue"
    }

    drawerExtraWidth: 168
    drawerContent: [
        Column {
            x: 14
            y: 78
            spacing: 9

            Button {
                objectName: "BtnRaiseAllIn"
                width: 160
                size: 22
                look: "stop"
            }
            QuickRaise { objectName: "BtnRaise6" }
            QuickRaise { objectName: "BtnRaise5" }
            QuickRaise { objectName: "BtnRaise2" }
        },
        Particles {
            objectName: "maxParticle"
            x: 120
            y: -2
            width: 200
            height: 200
        }
    ]
}
