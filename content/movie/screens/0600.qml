import "../components"

Step {
    title: "What do you want to tune up?"
    instruction: "Choose whether to work on one activity or on all of them."

    ChoiceGroup {
        choices: ["One activity\nIts power, inputs, buttons and volume.",
                  "All activities\nPower and input reports, delays and the SYSTEM OFF button."]
    }
}
