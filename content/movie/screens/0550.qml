import "../components"

Step {
    title: `The inputs of your ${device} do not work yet`
    instruction: "Often an input is missing from the list, the order is wrong, or the device needs longer pauses."

    ChoiceGroup {
        choices: ["Try again\nGo through the questions once more. Your answers are kept.",
                  "Leave it for later\nTune up, in the main menu, has these questions too."]
    }
}
