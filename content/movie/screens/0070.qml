import "../components"

Step {
    title: "Keep this look, or choose your own?"
    instruction: "This is how your devices will appear on the remote."

    ChoiceGroup {
        choices: ["Keep this look\nYou can still change it later, from the main menu.",
                  "Choose my own now\nPick a theme, the text size and the icons."]
    }
    CheckBox { text: "Remember this choice"; variable: "ls_chek" }

    aside: MenuPreview {}
}
