// The lottery's rules, in three parts stacked by the heights of their texts. It spans the stage,
// so its parent is the dialog's root.
import QtQuick
import Kit

Popup {
    objectName: "HelpPanel"
    visible: false
    windowWidth: 900
    windowHeight: 600

    component Part: Column {
        property alias heading: heading.caption
        property alias text: body.caption

        width: parent.width
        spacing: 10

        Label {
            id: heading
            width: parent.width
            height: 40
            size: 26
            bold: true
            alignLeft: true
            color: Theme.ink
        }
        Text {
            id: body
            property string caption
            width: parent.width
            text: styled(caption)
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            color: "#4a3a1a"
            font.family: Theme.font
            font.pixelSize: 21
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Theme.cream
        border.color: Theme.trim
        border.width: 3
    }
    Label {
        y: 16
        width: parent.width
        height: 52
        caption: _txt("How the lucky draw works")
        size: 32
        bold: true
        color: Theme.ink
    }
    IconButton {
        objectName: "BtnHelpClose"
        x: parent.width - width - 14
        y: 12
        icon: "close"
    }
    ScrollArea {
        x: 40
        y: 84
        width: parent.width - 80
        height: parent.height - 110

        Column {
            objectName: "Parts"
            width: parent.width
            // Each text is followed by a gap of 80.
            spacing: 80

            Part {
                objectName: "Part_1"
                heading: _txt("Lucky codes")
                text: _txt("Each prize is drawn in issues. While an issue is on sale, buy lucky codes with gold: every code is one chance, and the more you hold, the better your chances.")
            }
            Part {
                objectName: "Part_2"
                heading: _txt("The draw")
                text: _txt("When the sale ends, the winning code is drawn and shown on the prize. The player who holds it wins the prize of that issue, and the next issue begins.")
            }
            Part {
                objectName: "Part_3"
                heading: _txt("Prizes")
                text: _txt("Gold reaches you at once. For phone credit and goods, open your lucky codes with the button at the top, claim the prize and say where to send it. Our staff send it within 7 working days.")
            }
        }
    }
}
