// The player's lottery entries: the issues still running, and the drawn ones with their prizes.
import QtQuick
import Kit

DialogFrame {
    id: frame

    title: _txt("My lottery")
    windowWidth: 1040
    windowHeight: 640

    Tab {
        objectName: "Tab_1"
        x: 0
        y: 0
        width: 260
        caption: _txt("Running")
    }
    Tab {
        objectName: "Tab_2"
        x: 276
        y: 0
        width: 260
        caption: _txt("Drawn")

        RedDot {
            objectName: "Reddot"
        }
    }
    IndianaRecordPage {
        objectName: "Page_1"
        y: 80
        width: parent.width
        height: parent.height - 80
        notice: _txt("You have no running entries. Buy lucky codes in the lottery!")
    }
    IndianaRecordPage {
        objectName: "Page_2"
        y: 80
        width: parent.width
        height: parent.height - 80
        notice: _txt("No drawn entries yet.")
        visible: false
    }
    Spinner {
        objectName: "ClaimWait"
        anchors.centerIn: parent
        visible: false
    }

    // Over the whole window, its close button too.
    IndianaClaimForm {
        objectName: "ClaimForm"
        // The form stands in front of the records until it is sent or closed.
        property bool mayOverlap: true
        parent: frame.window
        z: 1
        anchors.fill: parent
        visible: false
    }
}
