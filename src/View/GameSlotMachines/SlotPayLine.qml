// One winning pay line over the reels; the room draws it from cell to cell.
import QtQuick
import Kit

PolyLine {
    thickness: 10
    visible: false
}
