// A dice game's menu bar: the table menu with the table's leave button and the hall's record
// button beside it; the controller shows the one that its game has.
import QtQuick
import Kit
import "../GameBase"

TableMenuView {
    objectName: "MenuPanel"

    IconButton {
        objectName: "BtnBack"
        x: 20
        y: 18
        icon: "exit_to_app"
    }
    IconButton {
        objectName: "BtnRecord"
        z: -1
        x: 20
        y: 564
        icon: "history"
    }
}
