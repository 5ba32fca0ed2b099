import "../components"

ButtonEditorStep {
    title: `The buttons of your ${device}`
    instruction: "Click a button on the remote to rename it, to mark it as not working, or to clear it."
}
