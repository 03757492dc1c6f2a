// The props to throw, their price, and how many one tap sends.
import QtQuick
import Kit

Item {
    id: props

    property bool vipPropsFree: false

    width: 892
    height: 172

    Panel {
        width: 604
        height: 56
        color: Theme.cream

        Label {
            objectName: "LbPropPrice"
            x: 18
            width: parent.width - 36
            height: parent.height
            size: 22
            alignLeft: true
        }
    }
    Row {
        anchors.right: parent.right
        spacing: 8

        component CountTab: Tab {
            property int count

            objectName: "Count_" + count
            width: 86
            height: 56
            caption: "×" + count
        }

        CountTab { count: 1 }
        CountTab { count: 5 }
        CountTab { count: 10 }
    }
    Rows {
        objectName: "PropList"
        y: 68
        rowName: "Prop_"
        columns: 10
        spacing: 8
        row: Tappable {
            id: prop

            property bool isVip: false

            width: 82
            height: 104

            Panel {
                anchors.fill: parent
                border.color: prop.isVip ? Theme.trim : color
            }
            Sprite {
                objectName: "Icon"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: prop.isVip ? -12 : 0
                width: 60
                height: 60
                atlas: "tabletalk"
                opacity: prop.isVip && !props.vipPropsFree ? 0.55 : 1
            }
            Badge {
                objectName: "PropBadge"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 73
                visible: prop.isVip
                size: 14
                color: props.vipPropsFree ? Theme.go : Theme.gold
                textColor: props.vipPropsFree ? "white" : Theme.ink
                caption: props.vipPropsFree ? _txt("Free") : "VIP"
            }
        }
    }
}
