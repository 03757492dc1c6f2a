// The points rank: the season's countdown, the ranked players, and the player's own row below.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Points rank")
    windowHeight: 660

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -18
        visible: countDown.caption !== ""
        spacing: 12

        Label {
            height: 36
            size: 21
            color: Theme.muted
            caption: _txt("Season ends in")
        }
        Label {
            id: countDown
            objectName: "LbCountDown"
            height: 36
            size: 22
            bold: true
        }
    }
    Panel {
        anchors.fill: parent
        anchors.topMargin: 26
        anchors.bottomMargin: mine.visible ? 88 : 0
        sunken: true

        RecycledList {
            objectName: "RankList"
            anchors.fill: parent
            anchors.margins: 12
            rowName: "Rank_"
            row: PointsRow {}
        }
        EmptyHint {
            objectName: "LbNoneRank"
            caption: _txt("Nobody is ranked yet")
        }
        Spinner {
            objectName: "LbLoading"
            anchors.centerIn: parent
        }
    }
    PointsRow {
        id: mine
        objectName: "MyInfo"
        x: 12
        y: parent.height - height
        width: parent.width - 24
        visible: false
        color: "#34407f"
        border.color: Theme.trim
    }
}
