import "../components"

DeviceCheckStep {
    title: "Did each device switch on?"
    instruction: "Send the setup to the remote and start the activity. Then say for each device how it went."
}
