import QtQuick
import Setupmate.Drawing
import QtQuick.Layouts

// The devices, or the activities, and how far each has been set up.
Card {
    id: progress

    property string title: "Your devices"
    readonly property var rows: Movie.used("de", 24)
    readonly property var looks: ({
        "1": { text: "Done", color: Style.good },
        "4": { text: "Now", color: Style.accent }
    })

    implicitWidth: 270
    implicitHeight: column.implicitHeight + 28

    ColumnLayout {
        id: column
        x: 16
        y: 14
        width: parent.width - 32
        spacing: progress.rows.length > 14 ? 0 : 10

        Caption { text: progress.title; Layout.bottomMargin: 2 }

        Repeater {
            model: progress.rows

            RowLayout {
                required property int modelData
                readonly property var look: progress.looks[Movie.get(Movie.slot("pr", modelData))]
                                            ?? { text: "To do", color: Style.faintInk }

                spacing: 10

                RoundBox { implicitWidth: 10; implicitHeight: 10; radius: 5; color: look.color }
                Label { Layout.fillWidth: true; text: Movie.oneLine(Movie.get(Movie.slot("de", modelData))) }
                Label { text: look.text; color: Style.softInk; font.pixelSize: Style.smallTextSize }
            }
        }
    }
}
