// Asks for a picture file while `asking`. When it has `finished`, `file` is the URL or empty.
import QtQuick
import QtQuick.Controls.Basic // The style of the dialog where the desktop has none of its own.
import QtQuick.Dialogs
import Kit

FullView {
    id: picker

    property alias asking: dialog.visible
    property alias folder: dialog.currentFolder
    property string file
    signal finished

    Blocker {
        color: Theme.shade
    }
    FileDialog {
        id: dialog
        title: _txt("Choose a picture")
        nameFilters: [_txt("Pictures") + " (*.jpg *.jpeg *.png)"]
        onAccepted: {
            picker.file = selectedFile.toString()
            picker.finished()
        }
        onRejected: picker.finished()
    }
}
