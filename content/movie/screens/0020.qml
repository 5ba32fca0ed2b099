import "../components"

Step {
    title: "Set up your remote"
    instruction: "Start from the beginning, or go on with a setup that you saved. Then click Next."

    ChoiceGroup {
        choices: ["Start a new setup\nName your devices and find their codes by brand and model.",
                  "Open a saved setup\nChange a setup file, or send it to the remote again."]
    }
    PushButton { text: "See how it works"; verb: "cb_demo"; visible: !Movie.flag("ls_demo") }

    aside: WelcomePicture {}
}
