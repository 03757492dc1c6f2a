// The customer service: the questions that players often ask, and a form to ask the staff, with
// the earlier questions and their replies.
import QtQuick
import Kit

FullView {
    property alias openness: frame.openness

    DialogFrame {
        id: frame
        title: _txt("Customer service")
        windowWidth: 1120
        windowHeight: 650

        Tab {
            objectName: "RootTab_1"
            width: 260
            height: 56
            caption: _txt("Questions and answers")
        }
        Tab {
            objectName: "RootTab_2"
            x: 272
            width: 260
            height: 56
            caption: _txt("Ask us")

            RedDot {
                objectName: "RedDot"
                x: parent.width - 22
                y: -6
                visible: false
            }
        }
        FeedbackFaqPage {
            objectName: "FaqPage"
            y: 68
            width: parent.width
            height: parent.height - y
        }
        FeedbackAskPage {
            objectName: "AskPage"
            y: 68
            width: parent.width
            height: parent.height - y
        }
    }
    Blocker {
        objectName: "BigImage"
        color: "#f2060a1a"
        visible: false

        Photo {
            objectName: "BigPicture"
            anchors.centerIn: parent
            size: 640
            face: ""
            roundness: 0.02
        }
        Spinner {
            objectName: "BigLoading"
            anchors.centerIn: parent
        }
    }
}
