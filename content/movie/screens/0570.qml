import "../components"

Step {
    id: step

    // "ls_devi" comes with the activity's name, and goes back with the device picked.
    property string activity

    title: `Which device is "${activity}" about?`
    // A title of the demonstration's own leaves out the activity's name.
    instruction: (givenTitle && activity ? `Pick the device that "${activity}" is about. ` : "")
                 + "During the activity, the remote's buttons work this device."
    answer: device
    tall: true

    onShown: {
        activity = device
        Movie.copy("ls_deac", "ls_devi")
    }

    PickList {
        entries: Movie.list("ls_dlst").filter(entry => entry.trim())
        variable: "ls_devi"
        emptyText: "There are no devices yet."
    }
}
