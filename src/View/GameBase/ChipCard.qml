// A pooled chip with its value. The value is part of the picture: hundreds of chips fly and turn at
// once, and a turned label is drawn anew at every angle.
import QtQuick
import Meja.Art

Picture {
    property string sprite
    property string caption

    width: 46
    height: 46
    layers: sprite ? [Object.assign({ caption }, atlasEntry("chips", sprite).layers[0])] : []
}
