// The activity centre: the activities and the system tabs in a column on the left; the picture of
// the chosen activity or the panel of its tab on the right.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Events")
    windowWidth: 1120
    windowHeight: 640

    header: MailDeleteButton {
        objectName: "BtnDelete"
        x: parent.width - width - 92
        y: 14
        visible: false
    }

    ScrollArea {
        objectName: "Column"
        width: 230
        height: parent.height

        Column {
            x: 4
            y: 6
            spacing: 10

            Rows {
                objectName: "ListMenu"
                rowName: "Row_"
                row: ActivityTabKey {}
            }
            Column {
                objectName: "ListMsg"
                spacing: 10

                ActivityTabKey { objectName: "BtnMsg1"; caption: _txt("系统公告"); visible: false }
                ActivityTabKey { objectName: "BtnMsg2"; caption: _txt("邮件"); visible: false }
            }
        }
    }
    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 246

        Panel {
            objectName: "ListBack"
            anchors.fill: parent
            sunken: true
        }
        Tappable {
            objectName: "AdImage"
            anchors.fill: parent
            anchors.margins: 12
            visible: false

            Photo {
                objectName: "Picture"
                anchors.fill: parent
                face: ""
                borderWidth: 0
                roundness: 0.04
            }
        }
        Item { objectName: "Notice"; anchors.fill: parent; visible: false }
        Item { objectName: "Message"; anchors.fill: parent; visible: false }
        Item { objectName: "MutualApp"; anchors.fill: parent }
        Spinner { objectName: "Loading"; anchors.centerIn: parent }
        Column {
            objectName: "ComeSoon"
            anchors.centerIn: parent
            spacing: 16
            visible: false

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                caption: "🎪"
                size: 96
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                caption: _txt("New events are coming soon.")
                size: 28
                color: Theme.muted
            }
        }
    }
}
