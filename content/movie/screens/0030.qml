import "../components"

Step {
    title: "Where is this computer?"
    instruction: "Codes can be tried at once if the remote can reach your devices while it is plugged in."

    ChoiceGroup {
        choices: ["In the same room as my devices\nTry each code straight from this window.",
                  "In another room\nSend tests to the remote and carry it to the devices."]
    }
}
