// The round was lost, and with it nearly all the player's gold.
import QtQuick
import Kit

AccountPlate {
    face: "💸"
    headline: _txt("You are out of gold")
    accent: "#ff7b85"
}
