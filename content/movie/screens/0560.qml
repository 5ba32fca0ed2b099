import QtQuick.Layouts
import "../components"

Step {
    id: step

    // An entry reads "<verb> <number>|<activity>|<device>": the offers are the family "de", the user's list is "sl".
    readonly property var offers: Movie.used("de", 100)
    readonly property var rows: Movie.used("sl", 100)
    readonly property string entry: list.current in rows ? Movie.slot("sl", rows[list.current]) : ""
    readonly property var hints: ({ "ADD -1": "Buttons for your favorite channels", "ADD 0": "You choose the device later" })

    function fieldsOf(variable) { return Movie.get(variable).split("|") }

    function describe(variable) {
        const [key, name, device] = fieldsOf(variable)
        return `${name}\n${device ? `With your ${device}` : hints[key] ?? ""}`
    }

    function turnTo(index) {
        list.current = index
        Movie.set("ls_newn", entry ? fieldsOf(entry)[1] : "")
    }

    function add() {
        Movie.copy(Movie.slot("de", offers[offered.current]), Movie.slot("sl", Math.max(-1, ...rows) + 1))
        turnTo(rows.length - 1)
    }

    function remove() {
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
            entries: step.rows.map(row => step.describe(Movie.slot("sl", row)))
            emptyText: "None yet."
            onPicked: index => step.turnTo(index)
        }
        RowLayout {
            Layout.preferredWidth: 1
            enabled: step.entry !== ""

            Label { text: "Name" }
            TextBox { variable: "ls_newn"; maximumLength: 16; onTextEdited: step.rename(text) }
            PushButton { text: "Remove"; onClicked: step.remove() }
        }
    }
}
