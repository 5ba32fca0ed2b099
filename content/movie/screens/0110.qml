import "../components"

Step {
    title: "Open a saved setup"
    instruction: "Click Next to choose the file. Save first if you want to keep the setup that is open now."

    ChoiceGroup { choices: ["Open a setup file\nA .duz file on this computer."] }
}
