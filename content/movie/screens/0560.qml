import QtQuick.Layouts
import "../components"

Step {
    id: step

    // An entry reads "<verb> <number>|<activity>|<device>": the offers are the family "de", the user's list is "sl".
    // The demonstration offers plain names instead, marks with "1" in "sl" those that are chosen, and has a text of its own.
    readonly property bool marks: Movie.flag("ls_demo")
    readonly property var offers: Movie.used("de", 100)
    readonly property var rows: marks ? offers.filter(row => Movie.flag(Movie.slot("sl", row))) : Movie.used("sl", 100)
    readonly property string entry: list.current in rows ? Movie.slot(marks ? "de" : "sl", rows[list.current]) : ""
    readonly property var hints: ({ "ADD -1": "Buttons for your favorite channels", "ADD 0": "You choose the device later" })

    function fieldsOf(variable) { return Movie.get(variable).split("|") }

    function describe(variable) {
        const [key, name, device] = fieldsOf(variable)
        if (name === undefined)
            return key
        return `${name}\n${device ? `With your ${device}` : hints[key] ?? ""}`
    }

    function turnTo(index) {
        list.current = index
        if (!marks)
            Movie.set("ls_newn", entry ? fieldsOf(entry)[1] : "")
    }

    function add() {
        if (marks) {
            Movie.set(Movie.slot("sl", offers[offered.current]), 1)
            return turnTo(rows.indexOf(offers[offered.current]))
        }
        Movie.copy(Movie.slot("de", offers[offered.current]), Movie.slot("sl", Math.max(-1, ...rows) + 1))
        turnTo(rows.length - 1)
    }

    function remove() {
        if (marks) {
            Movie.set(Movie.slot("sl", rows[list.current]), 0)
            return turnTo(Math.min(list.current, rows.length - 1))
        }
        for (const row of rows.slice(list.current + 1))
            Movie.swap(Movie.slot("sl", row - 1), Movie.slot("sl", row))
        Movie.set(Movie.slot("sl", rows[rows.length - 1]), "")
        turnTo(Math.min(list.current, rows.length - 1))
    }

    function rename(name) {
        const [key, , device] = fieldsOf(entry)
        Movie.set(entry, [key, name.replace(/\|/g, "/"), device].join("|"))
    }

    title: "What do you want to do with one touch?"
    instruction: "An activity switches the right devices on and selects their inputs. Pick one on the left and click Add."
    tall: true

    onShown: turnTo(rows.length > 0 ? 0 : -1)

    GridLayout {
        columns: 2
        columnSpacing: Style.margin
        rowSpacing: Style.gap
        flow: GridLayout.TopToBottom
        rows: 3

        Caption { text: "Suggestions"; Layout.preferredWidth: 1 }
        PickList {
            id: offered
            objectName: "offers"
            entries: step.offers.map(row => step.describe(Movie.slot("de", row)))
            current: 0
            onPicked: index => current = index
        }
        RowLayout {
            Layout.preferredWidth: 1

            PushButton {
                Layout.fillWidth: true
                text: "Add"
                enabled: step.offers.length > 0 && step.rows.length < 24
                onClicked: step.add()
            }
            PushButton { text: "What is an activity?"; verb: "cb_demo" }
        }

        Caption { text: "Your activities"; Layout.preferredWidth: 1 }
        PickList {
            id: list
            objectName: "activities"
            entries: step.rows.map(row => step.describe(Movie.slot(step.marks ? "de" : "sl", row)))
            emptyText: "None yet."
            onPicked: index => step.turnTo(index)
        }
        RowLayout {
            Layout.preferredWidth: 1
            Label { text: step.marks ? "Text" : "Name"; enabled: step.marks || step.entry !== "" }
            TextBox {
                variable: step.marks ? "ls_text" : "ls_newn"
                maximumLength: step.marks ? 32767 : 16
                enabled: step.marks || step.entry !== ""
                onTextEdited: if (!step.marks) step.rename(text)
                finishedByEnter: true
                onFinished: list.forceActiveFocus()
            }
            PushButton { text: "Remove"; enabled: step.entry !== ""; onClicked: step.remove() }
        }
    }
}
