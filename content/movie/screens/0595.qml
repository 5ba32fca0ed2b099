import "../components"

ButtonEditorStep {
    tools: "move"
    title: `Arrange the buttons of your ${device}`
    instruction: "Click a button on the display, click Move, then click the place where it should be."
}
