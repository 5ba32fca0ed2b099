import "../components"

Step {
    id: step

    readonly property var inputs: Movie.used("li", 20)
    // -1 for leaving the input alone.
    readonly property int chosen: Movie.get("ls_left") === "" ? -1 : parseInt(Movie.get("ls_left"))

    function entryOf(row) { return `${Movie.get(Movie.slot("li", row))}\n${Movie.get(Movie.slot("lf", row))}` }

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
    Caption { text: "A note on what is plugged in there, if you like" }
    TextBox { variable: Movie.slot("lf", step.chosen < 0 ? 20 : step.chosen); enabled: step.chosen >= 0; maximumLength: 40 }
}
