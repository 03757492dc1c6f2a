// The root of a view that spans the stage.
import QtQuick

Item {
    width: 1280
    height: 720
}
