// A short list or grid that code fills through Node::MakeRows from the template `row`.
import QtQuick

Grid {
    property Component row
    property string rowName: "Row_"

    columns: 1
    spacing: 10
}
