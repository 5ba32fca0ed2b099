import "../components"

Step {
    title: `How shall the remote learn your ${device}?`
    instruction: "The database has no codes for this model. The remote can learn them from the device's own remote control."

    ChoiceGroup {
        choices: ["Find its codes\nTeach the remote five buttons; the program looks for a code set that sends them.",
                  "Set up its buttons one by one\nName the buttons, then teach each of them."]
    }
}
