import "../components"

Step {
    id: step

    readonly property var inputs: Movie.used("li", 20)
    // -1 for leaving the input alone.
    readonly property int chosen: Movie.get("ls_left") === "" ? -1 : parseInt(Movie.get("ls_left"))

    // The demonstration marks entries with "1" where the wizard keeps a note.
    readonly property bool marks: Movie.flag("ls_demo")

    function entryOf(row) {
        const note = Movie.get(Movie.slot("lf", row))
        return `${Movie.get(Movie.slot("li", row))}\n${step.marks ? (note === "1" ? "Marked" : "") : note}`
    }

    title: `Which input of your ${device} does "${Movie.get("ls_acti")}" need?`
    instruction: "Pick the input that the picture or the sound comes in on."
    answer: Movie.get("ls_left")
    tall: true

    PickList {
        objectName: "inputs"
        entries: step.inputs.map(step.entryOf).concat("Leave the input as it is")
        current: step.chosen < 0 ? step.inputs.length : step.inputs.indexOf(step.chosen)
        onPicked: index => {
            Movie.set("ls_left", step.inputs[index] ?? "")
            Movie.set("ls_lflg", index < step.inputs.length ? 0 : 1)
        }
    }
    Caption { text: "A note on what is plugged in there, if you like"; visible: !step.marks }
    TextBox {
        visible: !step.marks
        variable: Movie.slot("lf", step.chosen < 0 ? 20 : step.chosen)
        enabled: step.chosen >= 0
        maximumLength: 40
    }
}
