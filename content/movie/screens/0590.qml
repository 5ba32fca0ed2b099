import "../components"

ButtonEditorStep {
    tools: "copy"
    title: `Copy buttons of your ${device}`
    instruction: "Click a button and copy it, then click another, of this or any device, and paste."
}
