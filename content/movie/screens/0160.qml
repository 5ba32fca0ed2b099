import "../components"

Step {
    title: `Test your ${device} now?`
    instruction: "Its codes are on the buttons. A test shows whether the device answers to all of them."

    ChoiceGroup {
        choices: ["Test later\nGo on now. Later, mark a button as not working under Tune up, Edit buttons: after it is taught, the test is offered.",
                  "Test now\nThe remote must be plugged in."]
    }
    CheckBox { text: "Do the same for my other devices"; variable: "ls_chek" }

    aside: DeviceProgress {}
}
