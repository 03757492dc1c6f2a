// The phase of the round with its seconds, and the notice that the bet limit is reached, which
// rises over it for a moment.
import QtQuick
import Kit

Item {
    objectName: "Prompt"
    width: 420
    height: 40

    Label {
        id: phase

        objectName: "PromptLabel"
        anchors.fill: parent
        size: 26
        bold: true
        color: "#ffffff"
        style: Text.Outline
        styleColor: "#80000000"

        SequentialAnimation {
            objectName: "tween"
            loops: Animation.Infinite

            NumberAnimation { target: phase; property: "scale"; to: 1.15; duration: 100 }
            NumberAnimation { target: phase; property: "scale"; to: 1; duration: 100 }
        }
    }
    Label {
        id: notice

        objectName: "PromptLabel1"
        anchors.fill: parent
        visible: false
        size: 24
        bold: true
        color: Theme.amount
        style: Text.Outline
        styleColor: "#80000000"
        caption: _txt("Bet limit reached")

        NumberAnimation {
            objectName: "rise"
            target: notice
            property: "anchors.verticalCenterOffset"
            from: 10
            to: 0
            duration: 200
        }
        SequentialAnimation {
            objectName: "fade"

            NumberAnimation { target: notice; property: "opacity"; from: 0; to: 1; duration: 200 }
            PauseAnimation { duration: 1200 }
            NumberAnimation { target: notice; property: "opacity"; to: 0; duration: 300 }
        }
    }
}
