import "../components"

Step {
    title: `How do you change the input of your ${device}?`
    instruction: "Try it with the old remote, and choose what fits best."

    ChoiceGroup {
        choices: ["A button for each input\nFor example, HDMI 1 goes straight to that input. This is the most reliable way.",
                  "One button steps through them\nEach press of INPUT or SOURCE goes on to the next.",
                  "A menu on the screen\nA button opens a list of inputs, and you choose from it."]
    }
    PushButton { text: "Explain these"; verb: "cb_demo" }
}
