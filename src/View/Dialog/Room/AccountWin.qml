// The round was won, or cost nothing.
import QtQuick
import Kit

AccountPlate {
    face: "🏆"
    headline: _txt("You win!")
    shines: true
}
