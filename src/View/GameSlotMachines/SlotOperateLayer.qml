// The bet and spin controls.
import QtQuick
import Kit

FullView {}
