// The player's own choices at the card-compare table, over his hand: compare, take a card, throw
// and call. The control shows those that the server offers, in a centred row, and the hosted-play
// bar in their place while the server plays for him.
import QtQuick
import Kit
import "../GameBase/TurnTable"

FullView {
    objectName: "OperateControl"

    component Choice: Button {
        x: 640 - width / 2
        y: 490 - height / 2
        width: 140
        height: 60
        visible: false
    }

    Choice {
        objectName: "BtnComp"
        look: "stop"
        caption: _txt("Compare")
    }
    Choice {
        objectName: "BtnDeal"
        caption: _txt("Take a card")
    }
    Choice {
        objectName: "BtnCard"
        look: "go"
        caption: _txt("Throw")
    }
    Choice {
        objectName: "BtnCall"
        caption: _txt("Call")
    }
    HostingBar { y: 450 }
}
