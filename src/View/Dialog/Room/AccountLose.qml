// The round was lost.
import QtQuick
import Kit

AccountPlate {
    face: "😢"
    headline: _txt("Better luck next time")
    accent: Theme.muted
}
