// The rules of the sit-and-go matches and of the season, each a column of titled paragraphs.
import QtQuick
import Kit

BackFrame {
    component Paragraph: Column {
        property alias title: heading.caption
        property alias describe: description.caption

        width: 676
        spacing: 10

        Label {
            id: heading
            objectName: "title"
            size: 26
            bold: true
            color: Theme.amount
        }
        Label {
            id: description
            objectName: "describe"
            width: parent.width
            size: 21
            wrap: true
            fontSizeMode: Text.FixedSize
            alignLeft: true
        }
    }

    title: _txt("Tournament rules")

    Column {
        objectName: "Tabs"
        spacing: 10

        Tab {
            objectName: "Tab_1"
            caption: _txt("Sit and go")
        }
        Tab {
            objectName: "Tab_2"
            caption: _txt("Season")
        }
    }
    Panel {
        objectName: "DescribeBack"
        anchors.fill: parent
        anchors.leftMargin: 206
        sunken: true

        ScrollArea {
            objectName: "SNG"
            anchors.fill: parent
            anchors.margins: 20

            Column {
                objectName: "SNGView"
                spacing: 30

                Paragraph {
                    objectName: "item1"
                    title: _txt("报名")
                    describe: _txt("MatchHelp_Register")
                }
                Paragraph {
                    objectName: "item2"
                    title: _txt("报名费用收取")
                    describe: _txt("MatchHelp_Fee")
                }
                Paragraph {
                    objectName: "item3"
                    title: _txt("比赛")
                    describe: _txt("MatchHelp_Play")
                }
                Paragraph {
                    objectName: "item4"
                    title: _txt("奖励")
                    describe: _txt("MatchHelp_Prizes")
                }
            }
        }
        ScrollArea {
            objectName: "Match"
            anchors.fill: parent
            anchors.margins: 20

            Column {
                objectName: "MatchView"
                spacing: 30

                Paragraph {
                    objectName: "item1"
                    title: _txt("赛季积分")
                    describe: _txt("MatchHelp_Points")
                }
                Paragraph {
                    objectName: "item2"
                    title: _txt("结算规则")
                    describe: _txt("MatchHelp_SeasonEnd")
                }
            }
        }
    }
}
