// The sic-bo table.
import QtQuick

DiceScene {
    seats: DiceSeatsLayer {}
}
