// The tournament mail on one tab and the attended matches on the other.
import QtQuick
import Kit

BackFrame {
    component Heading: Label {
        height: 48
        size: 19
        color: Theme.muted
    }

    title: _txt("Tournament mail")
    windowWidth: 1140
    windowHeight: 620

    Column {
        objectName: "Tabs"
        spacing: 10

        Tab {
            objectName: "Tab1"
            caption: _txt("Mailbox")
        }
        Tab {
            objectName: "Tab2"
            caption: _txt("My matches")
        }
    }
    Panel {
        anchors.fill: parent
        anchors.leftMargin: 206
        sunken: true

        Item {
            objectName: "Mail"
            anchors.fill: parent
            anchors.margins: 12

            RecycledList {
                objectName: "MailList"
                anchors.fill: parent
                rowName: "mail_"
                row: Panel {
                    height: 94
                    color: Theme.cream

                    Label {
                        objectName: "describe"
                        x: 20
                        y: 6
                        width: parent.width - 190
                        height: 82
                        size: 21
                        wrap: true
                        alignLeft: true
                        mayElide: true
                    }
                    Label {
                        objectName: "date"
                        x: parent.width - 156
                        y: 16
                        width: 140
                        height: 32
                        size: 19
                        alignRight: true
                        color: Theme.line
                    }
                    Label {
                        objectName: "time"
                        x: parent.width - 156
                        y: 46
                        width: 140
                        height: 32
                        size: 19
                        alignRight: true
                        color: Theme.line
                    }
                }
            }
            EmptyHint {
                objectName: "NoMail"
                caption: _txt("No tournament mail yet")
            }
        }
        Item {
            objectName: "Message"
            anchors.fill: parent
            anchors.margins: 12
            anchors.topMargin: 0

            Heading {
                x: 10
                width: 200
                caption: _txt("Played at")
            }
            Heading {
                x: 220
                width: 280
                caption: _txt("比赛")
            }
            Heading {
                x: 510
                width: 160
                caption: _txt("Entry fee")
            }
            Heading {
                x: 680
                width: 100
                caption: _txt("Place")
            }
            RecycledList {
                objectName: "MessageList"
                anchors.fill: parent
                anchors.topMargin: 48
                rowName: "Message_"
                row: AttendedRow {}
            }
            EmptyHint {
                objectName: "NoMessage"
                caption: _txt("You have not played a match yet")
            }
        }
        Item {
            objectName: "Hint"
            anchors.fill: parent

            Spinner {
                objectName: "Loading"
                anchors.centerIn: parent
            }
            ListEndPrompt { objectName: "Prompt" }
        }
    }
}
