// A day of the partner-app campaign: its reward or two, its button and its day.
import QtQuick
import Kit

Item {
    property bool hasGift: false

    width: 108
    height: 380

    Sprite {
        anchors.fill: parent
        atlas: "activity"
        sprite: "day_back"
    }
    Sprite {
        objectName: "ItemBorder"
        anchors.fill: parent
        anchors.margins: -4
        atlas: "activity"
        sprite: "day_border"
        visible: false
    }
    Label {
        objectName: "LbDay"
        x: 6
        y: 8
        width: parent.width - 12
        height: 34
        size: 22
        bold: true
        color: Theme.amount
    }
    Column {
        x: 6
        y: 56
        width: parent.width - 12
        spacing: 10

        Sprite { objectName: hasGift ? "IconSprite1" : "IconSprite"; atlas: "activity"; width: 68; height: 68; anchors.horizontalCenter: parent.horizontalCenter }
        Label { objectName: hasGift ? "LbName1" : "LbName"; width: parent.width; height: 30; size: 20; bold: true; color: Theme.amount }
        Sprite { objectName: "IconSprite2"; atlas: "activity"; width: 60; height: 60; anchors.horizontalCenter: parent.horizontalCenter; visible: hasGift }
        Label { objectName: "LbName2"; width: parent.width; height: 44; size: 18; wrap: true; visible: hasGift }
    }
    Tappable {
        objectName: "BtnGet"
        x: 8
        y: parent.height - 62
        width: parent.width - 16
        height: 56

        Sprite {
            objectName: "Back"
            anchors.fill: parent
            atlas: "activity"
            sprite: "btn_disabled_up"
        }
        Label {
            objectName: "Label"
            anchors.fill: parent
            anchors.margins: 6
            size: 20
            bold: true
        }
    }
    Sprite {
        objectName: "PastSprite"
        anchors.fill: parent
        atlas: "activity"
        sprite: "day_claimed"
        visible: false
    }
}
