// The list of past purchases.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Purchase record")
    windowWidth: 860
    windowHeight: 560
    header: IconButton {
        objectName: "BtnDelete"
        x: 24
        y: 14
        icon: "delete"
    }

    Panel {
        anchors.fill: parent
        sunken: true

        RecycledList {
            objectName: "RecordList"
            anchors.fill: parent
            anchors.margins: 12
            rowName: "Good_"
            row: Panel {
                property alias caption: name.caption

                height: 68

                Label {
                    id: name
                    x: 22
                    width: 290
                    height: parent.height
                    bold: true
                    alignLeft: true
                }
                Label {
                    objectName: "Time"
                    x: 322
                    width: 230
                    height: parent.height
                    size: 22
                    color: Theme.muted
                }
                Label {
                    objectName: "Money"
                    x: parent.width - width - 22
                    width: 200
                    height: parent.height
                    bold: true
                    alignRight: true
                    color: Theme.amount
                }
            }
        }
        Spinner {
            objectName: "Loading"
            anchors.centerIn: parent
        }
        EmptyShelf {
            objectName: "NoRecord"
            icon: "receipt"
            caption: _txt("No purchases yet")
        }
    }
}
