import "../components"

ButtonRowsStep {
    title: "Which button picks each input in the menu?"
    instruction: `Pick an input of your ${device}, then click the button that chooses it while the menu is open.`
}
