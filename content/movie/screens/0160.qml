import "../components"

Step {
    title: `Test your ${device} now?`
    instruction: "Its codes are on the buttons. A test shows whether the device answers to all of them."

    ChoiceGroup {
        choices: ["Test later\nGo on now. Tune up, in the main menu, has the test.",
                  "Test now\nThe remote must be plugged in."]
    }
    CheckBox { text: "Do the same for my other devices"; variable: "ls_chek" }

    aside: DeviceProgress {}
}
