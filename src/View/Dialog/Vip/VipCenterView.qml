// The VIP centre: the player above, a strip of level cards below, and the rules over both.
import QtQuick
import Kit

DialogFrame {
    id: centre

    title: _txt("VIP centre")
    windowWidth: 900
    windowHeight: 610
    header: IconButton {
        objectName: "BtnHelp"
        x: 16
        y: 14
        icon: "help_outline"
    }

    Panel {
        width: parent.width
        height: 124

        Rectangle {
            objectName: "PhotoBackground"
            anchors.fill: photo
            anchors.margins: -5
            radius: width / 2
            color: Theme.line
        }
        Photo {
            id: photo
            objectName: "PlayerPhoto"
            x: 22
            y: 18
            size: 88
        }
        Label {
            objectName: "LbPrompt"
            x: 134
            y: 10
            width: pay.x - x - 16
            height: parent.height - 20
            size: 26
            wrap: true
            alignLeft: true
        }
        Button {
            id: pay
            objectName: "BtnPay"
            x: parent.width - width - 20
            anchors.verticalCenter: parent.verticalCenter
            look: "go"
        }
    }
    Panel {
        y: 138
        width: parent.width
        height: parent.height - y
        sunken: true

        Flickable {
            objectName: "Strip"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 600
            height: parent.height
            contentWidth: cards.width
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            // Code decides where the strip comes to rest.
            maximumFlickVelocity: 1

            Rows {
                id: cards
                objectName: "Cards"
                columns: -1
                rows: 1
                spacing: 0
                rowName: "Level_"
                row: Item {
                    width: 600
                    height: 350

                    VipCard {
                        objectName: "Card"
                        x: 12
                        y: 28
                    }
                    Label {
                        objectName: "PaySum"
                        y: 292
                        width: parent.width
                        height: 48
                        size: 26
                    }
                }
            }
        }
        IconButton {
            objectName: "BtnLeft"
            x: 34
            y: 123
            icon: "chevron_left"
            color: Theme.row
        }
        IconButton {
            objectName: "BtnRight"
            x: parent.width - width - 34
            y: 123
            icon: "chevron_right"
            color: Theme.row
        }
    }
    DialogFrame {
        objectName: "VipPrompt"
        parent: centre
        visible: false
        title: _txt("VIP rules")
        windowWidth: centre.windowWidth
        windowHeight: centre.windowHeight

        Panel {
            anchors.fill: parent
            sunken: true

            Label {
                objectName: "PromptLabel"
                anchors.fill: parent
                anchors.margins: 22
                lineHeight: 1.25
                wrap: true
                alignLeft: true
            }
        }
    }
}
