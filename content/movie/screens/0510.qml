import "../components"

ButtonRowsStep {
    title: "Which buttons move the marker?"
    instruction: `Pick a direction, then click the button that moves that way in the menu of your ${device}.`
    questions: [
        Caption { text: "At the end of the menu, the marker" },
        ChoiceGroup { choices: ["Goes round to the other end", "Stops"] }
    ]
}
