// A panel that is built the first time it is shown, and kept from then on: the tabs of a dialog
// that stay hidden cost nothing when it opens. Code finds its widgets once it is shown.
import QtQuick

Loader {
    active: false
    onVisibleChanged: if (visible) active = true
}
