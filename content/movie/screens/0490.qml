import "../components"

Step {
    title: `How do you choose in the input menu of your ${device}?`
    instruction: "Open the menu with the old remote and have a look."

    ChoiceGroup {
        choices: ["With a button for each input\nFor example, the inputs are numbered and you press the digit.",
                  "With up and down\nYou move a marker to the input."]
    }
    PushButton { text: "Explain these"; verb: "cb_demo" }
}
