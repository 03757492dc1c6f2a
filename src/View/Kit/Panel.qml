// A rounded plate: a row by default, or the sunken well behind a list.
import QtQuick
import Kit

Rectangle {
    property bool sunken: false

    radius: sunken ? 18 : 14
    color: sunken ? Theme.well : Theme.row
}
