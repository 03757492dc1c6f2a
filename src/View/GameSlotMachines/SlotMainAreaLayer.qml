// The reels.
import QtQuick
import Kit

FullView {}
