import "../components"

Step {
    title: "Almost done"
    instruction: "Click Next for the last step."
}
