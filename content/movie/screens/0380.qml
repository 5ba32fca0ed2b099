import "../components"

ButtonStep {
    title: `How is your ${device} switched on?`
    instruction: "Look at its old remote, then click on the picture the button that switches it on."
    caption: Movie.get("ls_rbtn") === "1" ? "The power button" : "The button that switches it on"
    questions: ChoiceGroup {
        choices: ["One button\nThe same button switches it on and off.",
                  "Two buttons\nOne switches it on, another off."]
    }
}
