// The viewer that pages through a player's photo and album at full size, one page a picture.
// Code makes the pages; "BtnDeletePhoto" is for the player's own album.
import QtQuick
import Kit

Blocker {
    objectName: "PhotoViewer"
    color: "#f2060a1a"
    visible: false

    ScrollArea {
        objectName: "PhotoScroll"
        anchors.centerIn: parent
        width: 1000
        height: 680
        sideways: true
        interactive: contentWidth > width
        // Code turns the page as soon as the finger lifts.
        maximumFlickVelocity: 1
        boundsBehavior: Flickable.StopAtBounds

        Rows {
            objectName: "PhotoPages"
            rowName: "PhotoPage_"
            columns: 5
            spacing: 0
            row: Item {
                width: 1000
                height: 680

                Photo {
                    objectName: "Picture"
                    anchors.centerIn: parent
                    size: 620
                    roundness: 0.03
                }
            }
        }
    }
    IconButton {
        objectName: "BtnClosePhoto"
        x: 1196
        y: 24
        icon: "close"
    }
    IconButton {
        objectName: "BtnDeletePhoto"
        x: 1196
        y: 636
        icon: "delete"
        color: Theme.stop
        visible: false
    }
}
