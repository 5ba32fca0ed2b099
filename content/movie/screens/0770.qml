import "../components"

DeviceCheckStep {
    title: "Did each device switch on?"
    instruction: "Start the activity with the plugged-in remote. Then say for each device how it went."
}
