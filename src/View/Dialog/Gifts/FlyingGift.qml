// A gift on its way from one seat to another.
import QtQuick
import Kit

Sprite {
    width: 120
    height: 120
}
