import "../components"

ButtonStep {
    title: `How is your ${device} switched on?`
    instruction: "Look at its old remote. If the button shown below is not the right one, click another on the picture."
    caption: Movie.get("ls_rbtn") === "1" ? "The power button" : "The button that switches it on"
    questions: ChoiceGroup {
        choices: ["One button\nThe same button switches it on and off.",
                  "Two buttons\nOne switches it on, another off."]
    }
}
