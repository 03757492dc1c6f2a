// The friends dialog's gifts: what friends have sent, each to accept, and the day's cap.
import QtQuick
import Kit

Item {
    anchors.fill: parent

    Label {
        objectName: "Prompt"
        x: 12
        y: 6
        width: parent.width - 24
        height: 44
        bold: true
    }
    RecycledList {
        objectName: "ReceiveGiftList"
        x: 12
        y: 56
        width: parent.width - 24
        height: parent.height - 68
        rowName: "ReceiveGift_"
        row: Panel {
            height: 100

            Item {
                x: 14
                y: 12
                width: 76
                height: 76

                Photo {
                    objectName: "PlayerHead"
                    anchors.centerIn: parent
                    size: 70
                }
            }
            Rectangle {
                x: 104
                y: 10
                width: parent.width - 340
                height: 80
                radius: 12
                color: Theme.cream

                Label {
                    objectName: "Prompt1"
                    x: 14
                    y: 4
                    width: parent.width - 28
                    height: 40
                    size: 22
                    alignLeft: true
                }
                Label {
                    objectName: "Prompt2"
                    x: 14
                    y: 42
                    width: parent.width - 28
                    height: 32
                    size: 19
                    alignLeft: true
                    color: "#7a6a58"
                }
            }
            Button {
                objectName: "BtnReceive"
                x: parent.width - 220
                y: 18
                width: 200
                look: "go"
                caption: _txt("Accept")
            }
        }
    }
    FriendsEmpty {
        objectName: "NoFriendsGift"
        icon: "redeem"
        caption: _txt("No gifts are waiting")
    }
    Spinner {
        objectName: "Loading"
        anchors.centerIn: parent
        visible: false
    }
}
