import "../components"

Step {
    title: "What should SYSTEM OFF do?"
    instruction: "The remote's SYSTEM OFF button ends every activity. Say for each device whether it switches it off."
    tall: true

    ChoiceRows { choices: ["Switch off", "Leave as it is"] }
}
