import "../components"

// A sample of the report that follows.
Step {
    title: "How the power report reads"
    instruction: "Each device is listed with the way it is switched on and off. Click Next to go on."
    tall: true

    PickList { objectName: "sample"; entries: Movie.list("ls_dlst"); activeFocusOnTab: false }
}
