// The slot room: the five reels in the middle with the pay lines over them, the jackpot labels
// above, the bet and spin controls below, the five seats around, and the room's own menu; back to
// front.
import QtQuick
import Kit

FullView {
    Backdrop {}
    Blocker {}

    SlotMainAreaLayer { objectName: "MainAreaLayer" }
    SlotLinesLayer { objectName: "LinesLayer" }
    SlotJackpotLayer { objectName: "JackpotLayer" }
    SlotSeatsLayer { objectName: "SeatsLayer" }
    SlotOperateLayer { objectName: "OperateLayer" }
    SlotMenuLayer { objectName: "MenuLayer" }
    // Chat, the player box, prop and gift flights.
    FullView { objectName: "PropLayer" }
    SlotEffectLayer { objectName: "EffectLayer" }
}
