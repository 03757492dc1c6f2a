// The settings: the player and the version, the sound and mute switches, and the ways out.
import QtQuick
import Kit

DialogFrame {
    title: _txt("Settings")
    windowWidth: 880
    windowHeight: 610

    Panel {
        width: parent.width
        height: 124

        Rectangle {
            objectName: "PhotoBack"
            anchors.fill: photo
            anchors.margins: -4
            radius: width / 2
            color: Theme.line
        }
        Photo {
            id: photo
            objectName: "Photo"
            x: 22
            y: 16
            size: 92
        }
        Label {
            objectName: "LbName"
            x: 140
            y: 16
            width: logout.x - x - 20
            height: 50
            size: 30
            bold: true
            alignLeft: true
            mayElide: true
        }
        Label {
            objectName: "LbVersion"
            x: 140
            y: 68
            width: logout.x - x - 20
            height: 38
            size: 21
            color: Theme.muted
            alignLeft: true
        }
        Button {
            id: logout
            objectName: "BtnLogout"
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - 22
            width: 210
            look: "stop"
            caption: _txt("Log out")
        }
    }
    Column {
        y: 140
        width: parent.width
        spacing: 10

        SettingsSwitchRow {
            objectName: "TabMusic"
            icon: "music_note"
            caption: _txt("Music")
        }
        SettingsSwitchRow {
            objectName: "TabSound"
            icon: "volume_up"
            caption: _txt("Sound effects")
        }
        SettingsSwitchRow {
            objectName: "TabClear"
            icon: "volume_off"
            caption: _txt("Hide horns and props for 7 days")
        }
    }
    ButtonRow {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 26

        SettingsLink {
            objectName: "BtnCdkey"
            iconName: "IconCdkey"
            labelName: "LbCdkey"
            icon: "redeem"
            caption: _txt("Gift code")
        }
        SettingsLink {
            objectName: "BtnScore"
            icon: "star"
            caption: _txt("Rate us")
        }
        SettingsLink {
            objectName: "BtnFBbbs"
            icon: "thumb_up"
            caption: _txt("Fan page")
        }
    }
}
