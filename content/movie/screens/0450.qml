import "../components"

ButtonRowsStep {
    title: "Which button selects each input?"
    instruction: `Pick an input of your ${device}, then click its button on the picture. Click Next when each has one.`
}
