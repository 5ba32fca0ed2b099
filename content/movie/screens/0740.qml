import "../components"

// A sample of the report that follows.
Step {
    title: "How the input report reads"
    instruction: "Each device is listed with the way its input is changed. Click Next to go on."
    tall: true

    PickList { objectName: "sample"; entries: Movie.list("ls_dlst"); activeFocusOnTab: false }
}
