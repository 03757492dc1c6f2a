// A tab of the free-gold centre, with the dot of its news.
import QtQuick
import Kit

Tab {
    RedDot { objectName: "RedDot" }
}
