// The notice of a changed VIP level: the card of the highest level, with good or bad news below.
import QtQuick
import Kit

DialogFrame {
    windowWidth: 700
    windowHeight: upgrade.visible ? 520 : 600

    component News: Label {
        y: 260
        width: parent.width
        height: parent.height - y - 74
        wrap: true
    }
    component Answer: Button {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 260
    }

    VipCard {
        objectName: "Card"
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Item {
        id: upgrade
        objectName: "Upgrade"
        anchors.fill: parent

        News { caption: _txt("Congratulations! These privileges are now yours.") }
        Answer {
            objectName: "BtnOk"
            caption: _txt("确定")
        }
    }
    Item {
        objectName: "Downgrade"
        anchors.fill: parent

        News { objectName: "LbDowngrade" }
        Answer {
            objectName: "BtnPay"
            look: "go"
            caption: _txt("Top up")
        }
    }
}
