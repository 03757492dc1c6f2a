// The room's own menu.
import QtQuick
import Kit

FullView {}
