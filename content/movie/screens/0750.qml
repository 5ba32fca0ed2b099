import "../components"

Step {
    title: `Tune up "${Movie.get("ls_adev")}"`
    instruction: "Choose what to correct."

    ChoiceGroup {
        choices: ["The device that it works", "Edit buttons", "Copy buttons", "Arrange buttons",
                  "Back to the activity's menu"]
    }
}
