import QtQuick
import QtQuick.Layouts

// A text box over a list that narrows as one types. The arrow keys pick from the list.
ColumnLayout {
    id: search

    required property string variable
    property var entries: []
    // What the box shows of the variable.
    property string text: Movie.get(variable)
    property alias placeholderText: box.placeholderText
    // Said when nothing matches what was typed.
    property string emptyText
    property string typed

    signal picked(string entry)

    function simplified(name) { return name.toUpperCase().replace(/[- ]/g, "") }

    // Entries that begin with what was typed come before those that only contain it.
    function matches() {
        const wanted = simplified(typed)
        const found = entries.filter(entry => simplified(entry).includes(wanted))
        const leads = entry => simplified(entry).startsWith(wanted)
        return found.filter(leads).concat(found.filter(entry => !leads(entry)))
    }

    spacing: 8

    TextBox {
        id: box
        variable: search.variable
        text: search.text
        focus: true
        maximumLength: 60
        onTextEdited: search.typed = text
        Keys.onUpPressed: list.step(-1)
        Keys.onDownPressed: list.step(1)
    }

    PickList {
        id: list
        activeFocusOnTab: false
        entries: search.matches()
        emptyText: search.typed ? search.emptyText : ""
        current: entries.indexOf(search.text)
        onPicked: (index, entry) => {
            Movie.set(search.variable, entry)
            box.forceActiveFocus()
            search.picked(entry)
        }
    }
}
