// The winning pay lines, drawn over the reels.
import QtQuick
import Kit

FullView {}
