import "../components"

Step {
    title: "All done"
    instruction: "Save your setup and send it to the remote."
}
