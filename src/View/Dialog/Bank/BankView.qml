// The bank's windows, bottom up. Code opens each in its turn.
import QtQuick
import Kit
import "../../Boxes"

FullView {
    Blocker {}
    BankCheckWindow { objectName: "CheckView"; visible: false }
    BankOperateWindow { objectName: "OperateView"; visible: false }
    DialogFrame {
        objectName: "HelpView"
        visible: false
        title: _txt("Transfer rules")
        windowWidth: 860
        windowHeight: 520

        Panel {
            anchors.fill: parent
            color: Theme.cream
        }
        Label {
            objectName: "LbHelp"
            anchors.fill: parent
            anchors.margins: 26
            size: 26
            lineHeight: 1.3
            wrap: true
            alignLeft: true
            color: Theme.ink
        }
    }
    BankFriendsWindow { objectName: "FriendsView"; visible: false }
    LoadingView { objectName: "BankLoading"; visible: false }
}
