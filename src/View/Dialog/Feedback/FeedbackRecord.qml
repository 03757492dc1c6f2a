// One question and the reply to it. The reply stands below the question's text or picture.
import QtQuick
import Kit

Item {
    id: record

    height: reply.y + answerText.height + (answerImage.visible ? 83 : 0) + 60

    component Time: Label {
        height: 26
        size: 16
        alignRight: true
        color: Theme.muted
    }
    component Name: Label {
        height: 30
        size: 20
        bold: true
        alignLeft: true
        mayElide: true
    }
    component Body: Label {
        size: 20
        wrap: true
        // As many lines as the text needs: the record grows to them.
        fontSizeMode: Text.FixedSize
        alignLeft: true
        verticalAlignment: Text.AlignTop
    }
    component Thumbnail: Photo {
        size: 75
        face: ""
        roundness: 0.1
        visible: false
    }

    Item {
        x: 16
        width: parent.width - 32
        height: 60

        Icon {
            y: 4
            name: "account_circle"
            color: Theme.gold
            size: 28
        }
        Name {
            objectName: "QName"
            x: 36
            width: 260
        }
        Time {
            objectName: "QTime"
            x: 300
            width: parent.width - 300
        }
        Body {
            id: questionText
            objectName: "QText"
            x: 36
            y: 34
            width: parent.width - 36
        }
        Thumbnail {
            id: questionImage
            objectName: "QImage"
            x: 36
            y: questionText.height + 42
        }
    }
    Item {
        id: reply
        x: 16
        y: questionText.height + (questionImage.visible ? 83 : 0) + 60
        width: parent.width - 32
        height: 60

        Icon {
            objectName: "StaffBadge"
            y: 4
            name: "support_agent"
            color: "#13a04a"
            size: 28
        }
        Icon {
            objectName: "SystemBadge"
            y: 4
            name: "smart_toy"
            color: "#d64550"
            size: 28
        }
        Name {
            objectName: "AName"
            x: 36
            width: 260
        }
        Time {
            objectName: "ATime"
            x: 300
            width: parent.width - 300
        }
        Body {
            id: answerText
            objectName: "AText"
            x: 36
            y: 34
            width: parent.width - 36
        }
        Thumbnail {
            id: answerImage
            objectName: "AImage"
            x: 36
            y: answerText.height + 42
        }
    }
}
