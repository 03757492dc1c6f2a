// The chip that carries a tip to the dealer.
import QtQuick
import Kit

Chip {
    size: 48
    color: "#d6459a"
}
