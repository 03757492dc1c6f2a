// A tab of the friends dialog, with the dot of its news.
import QtQuick
import Kit

Tab {
    width: 200
    height: 72

    RedDot { objectName: "RedDot" }
}
