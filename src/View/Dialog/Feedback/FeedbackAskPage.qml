// The form for a question to the staff, beside the earlier questions and their replies.
import QtQuick
import Kit

Item {
    Item {
        width: 500
        height: parent.height

        Row {
            spacing: 6

            component Kind: Tab {
                width: 95
                height: 56
                size: 20
            }

            Kind {
                objectName: "Kind_1"
                caption: _txt("Bug")
            }
            Kind {
                objectName: "Kind_2"
                caption: _txt("Account")
            }
            Kind {
                objectName: "Kind_3"
                caption: _txt("Payment")
            }
            Kind {
                objectName: "Kind_4"
                caption: _txt("Idea")
            }
            Kind {
                objectName: "Kind_5"
                caption: _txt("Bank")
            }
        }
        TextBox {
            objectName: "InputQuestion"
            y: 68
            width: parent.width
            height: 180
            placeholderText: _txt("Tell us what happened, as exactly as you can")
        }
        Tappable {
            objectName: "BtnShot"
            y: 262
            width: 124
            height: 124

            Panel {
                anchors.fill: parent
                color: Theme.well
                border.color: Theme.line
                border.width: 2
            }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                name: "add_photo_alternate"
                color: Theme.muted
                size: 52
            }
            Label {
                x: 4
                y: 78
                width: parent.width - 8
                height: 36
                size: 18
                color: Theme.muted
                caption: _txt("Screenshot")
            }
        }
        Photo {
            objectName: "Thumbnail"
            // The chosen picture stands on the button that chose it, which a tap on it reaches.
            property bool mayOverlap: true
            y: 262
            size: 124
            face: ""
            roundness: 0.1
            visible: false

            IconButton {
                objectName: "BtnDeleteShot"
                x: parent.width - 40
                y: -16
                width: 56
                height: 56
                icon: "close"
                color: Theme.stop
            }
        }
        Label {
            x: 144
            y: 262
            width: parent.width - 144
            height: 124
            size: 18
            wrap: true
            alignLeft: true
            color: Theme.muted
            caption: _txt("A screenshot helps us see what went wrong.")
        }
        Button {
            objectName: "BtnSubmit"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 68
            width: 280
            look: "go"
            caption: _txt("Send")
        }
    }
    Panel {
        x: 520
        width: parent.width - x
        height: parent.height
        sunken: true

        ScrollArea {
            objectName: "HistoryList"
            anchors.fill: parent
            anchors.margins: 12

            Rows {
                objectName: "HistoryRows"
                rowName: "Record_"
                spacing: 16
                row: FeedbackRecord { width: 528 }
            }
        }
        Spinner {
            objectName: "HistoryLoading"
            anchors.centerIn: parent
            visible: false
        }
        Label {
            objectName: "NoHistory"
            anchors.centerIn: parent
            width: parent.width - 40
            height: 80
            wrap: true
            color: Theme.muted
            caption: _txt("Your questions and our replies show here.")
            visible: false
        }
    }
}
