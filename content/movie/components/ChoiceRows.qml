import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// The same few choices for each name of a family. A second family holds the numbers chosen, counted from 1.
Flickable {
    id: rows

    property string names: "de"
    property string answers: "sl"
    property int count: 24
    property var choices: []

    function bringIntoView(row) { contentY = Math.max(row.y + row.height - height, Math.min(contentY, row.y)) }

    Layout.fillWidth: true
    Layout.fillHeight: true
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        width: rows.width - 14
        spacing: 8

        Repeater {
            model: Movie.used(rows.names, rows.count)

            RowLayout {
                id: row

                required property int modelData

                spacing: Style.gap

                Label { Layout.fillWidth: true; text: Movie.oneLine(Movie.get(Movie.slot(rows.names, row.modelData))) }
                ChoiceGroup {
                    Layout.fillWidth: false
                    Layout.preferredWidth: 160 * choices.length
                    variable: Movie.slot(rows.answers, row.modelData)
                    choices: rows.choices
                    horizontal: true
                    onActiveFocusChanged: if (activeFocus) rows.bringIntoView(row)
                }
            }
        }
    }
}
