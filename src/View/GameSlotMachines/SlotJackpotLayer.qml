// The three jackpot labels above the reels.
import QtQuick
import Kit

FullView {}
