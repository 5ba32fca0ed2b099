import "../components"

ButtonStep {
    title: "Which button steps through the inputs?"
    instruction: `Click the button that takes your ${device} to its next input.`
    caption: "The input button"
}
