import "../components"

// Stands in for a screen whose file is not there, so that the navigation buttons still lead on.
Step {
    title: "This step cannot be shown"
    instruction: Movie.flag("ls_demo")
                 ? `The demonstration has no picture for screen ${Movie.screen}. Click Next or Back to go on.`
                 : `Screen ${Movie.screen} is missing from the program folder. Click Back or Main menu to go on.`
}
