// The password tab.
import QtQuick
import Kit

Item {
    width: 834
    height: 494

    Label {
        width: parent.width
        height: 80
        wrap: true
        color: Theme.muted
        caption: _txt("The bank asks for this password whenever you open it. Tap a field, then enter six digits.")
    }
    BankPasswordField { objectName: "NewPassword"; y: 94 }
    BankPasswordField { objectName: "ConfirmPassword"; y: 196 }
    Button {
        objectName: "BtnSetPassword"
        anchors.bottom: parent.bottom
        width: 434
        height: 74
        size: 28
        look: "go"
    }
    BankKeypad {
        objectName: "PasswordKeys"
        anchors.right: parent.right
        y: 94
    }
}
