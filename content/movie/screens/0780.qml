import "../components"

DeviceCheckStep {
    works: "Right input"
    title: "Is each device on the right input?"
    instruction: "Send the setup to the remote and start the activity. Then say for each device how it went."
}
