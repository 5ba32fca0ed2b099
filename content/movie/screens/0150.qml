import "../components"

Step {
    id: step

    // The program puts the number of the code set behind a model that it knows.
    readonly property var field: /^([^]*?)(?: {10}#(\d+))?$/.exec(Movie.get("ls_mono"))

    title: `What model is your ${device}?`
    instruction: "The model number is usually on the back of the device. Type it or pick it from the list."
    answer: field[1]
    tall: true

    SearchList {
        variable: "ls_mono"
        text: step.field[1]
        entries: Movie.list("ls_mlst")
        placeholderText: "Model"
        emptyText: "No model in the list is spelt like that. Type the model number and click Next to find the codes another way."
        onPicked: model => Movie.send("select", model)
    }
    Paragraph { text: step.field[2] ? `This model uses code set ${step.field[2]}.` : " " }

    aside: DeviceProgress {}
}
