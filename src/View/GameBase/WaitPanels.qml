// The state layer of a betting table: what a player who is in no hand is told and offered.
import QtQuick
import Kit

FullView {
    objectName: "StateLayer"

    WaitBar { objectName: "WaitGame" }
    WaitBar {
        objectName: "Sidelines"
        caption: _txt("You are watching")
    }
    WaitBar {
        objectName: "WaitSeat"
        caption: _txt("A seat is free")
        buttonName: "BtnSeat"
        buttonCaption: _txt("Take a seat")
    }
    WaitBar {
        objectName: "WaitTable"
        caption: _txt("This table is full")
        buttonName: "BtnTable"
        buttonCaption: _txt("Another table")
    }
}
