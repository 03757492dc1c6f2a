// The room's large effects: big wins, five of a kind, free spins.
import QtQuick
import Kit

FullView {}
