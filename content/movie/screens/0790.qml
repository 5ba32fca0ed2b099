import "../components"

DeviceCheckStep {
    works: "Right input"
    title: "Is each device on the right input?"
    instruction: "Start the activity with the plugged-in remote. Then say for each device how it went."
}
