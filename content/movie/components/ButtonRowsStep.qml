import QtQuick
import QtQuick.Layouts

// A step that asks for a button of the device, in the family "in", for each name of the family "li".
Step {
    id: step

    property alias questions: questions.data
    readonly property var rows: Movie.used("li", 20)

    function buttonOf(row) { return Movie.oneLine(Movie.get(Movie.slot("in", row))) }

    // Stays where it is when every row has its button.
    function turnToOpenRow() {
        const open = rows.findIndex(row => !buttonOf(row))
        if (open >= 0)
            list.current = open
    }

    tall: true

    onShown: turnToOpenRow()

    PickList {
        id: list
        objectName: "rows"
        entries: step.rows.map(row => `${Movie.get(Movie.slot("li", row))}\n`
                                      + (step.buttonOf(row) ? `Button: ${step.buttonOf(row)}` : "No button yet"))
        current: 0
        emptyText: "No inputs are listed. Go back to name them."
        onPicked: index => current = index
    }
    ColumnLayout { id: questions; Layout.fillHeight: false; visible: children.length > 0; spacing: Style.gap }

    aside: ButtonPicker { variable: Movie.slot("in", step.rows[list.current] ?? 0); onPicked: step.turnToOpenRow() }
}
