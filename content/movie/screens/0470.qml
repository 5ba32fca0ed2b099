import "../components"

ButtonStep {
    title: "Which button opens the input menu?"
    instruction: `Click the button that makes your ${device} show its list of inputs.`
    caption: "The menu's button"
}
