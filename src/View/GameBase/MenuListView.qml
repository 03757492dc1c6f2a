// The table menu's drop-down list, over a background that shuts it.
import QtQuick
import Kit

FullView {
    id: list

    property real openness: 0

    enabled: false
    visible: openness > 0

    Blocker {
        objectName: "MenuBack"
        color: "#70060a1a"
        opacity: list.openness
    }
    Panel {
        x: 14
        y: 12 - (1 - list.openness) * (height + 12)
        width: entries.width + 20
        height: entries.height + 20
        radius: 18
        color: Theme.panel
        border.color: Theme.trim
        border.width: 2

        Blocker {}
        Panel {
            objectName: "Selected"
            width: entries.width
            height: 62
            visible: false
            color: "#34407f"
        }
        Column {
            id: entries
            x: 10
            y: 10

            MenuEntry {
                objectName: "BtnLeave"
                icon: "exit_to_app"
                caption: _txt("返回大厅")
            }
            MenuEntry {
                objectName: "BtnStandup"
                icon: "accessibility"
                caption: _txt("站起")
            }
            MenuEntry {
                objectName: "BtnTable"
                icon: "swap_horiz"
                caption: _txt("换桌")
            }
            MenuEntry {
                objectName: "BtnPokers"
                icon: "help_outline"
                caption: _txt("Rules")
            }
            MenuEntry {
                objectName: "BtnFeedBack"
                icon: "headset_mic"
                caption: _txt("Feedback")
            }
            MenuEntry {
                id: sound
                objectName: "BtnSound"

                property bool selected: true

                icon: selected ? "volume_up" : "volume_off"
                caption: _txt("Sound")
                captionRoom: 120

                Switch {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 192
                    selected: sound.selected
                }
            }
        }
    }
}
