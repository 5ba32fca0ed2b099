import "../components"

Step {
    title: "Tune up"
    instruction: "Choose what to correct or improve."

    ChoiceGroup {
        choices: ["Activities\nPower, inputs, steps and the SYSTEM OFF button.",
                  "Edit buttons\nRename buttons, mark those that do not work, clear them.",
                  "Arrange buttons\nMove buttons to other places on the display.",
                  "Copy buttons\nTake a button of one device to another place or device."]
    }
}
