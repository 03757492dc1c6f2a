// The sic-bo table.
import QtQuick

DiceScene {}
