import "../components"

ButtonStep {
    title: "Which button closes the input menu?"
    instruction: `Click the button that makes your ${device} take the chosen input and close its menu. It is often SEL or EXIT.`
    caption: "The closing button"
}
