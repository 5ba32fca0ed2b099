import "../components"

DelayStep {
    title: "Are the pauses long enough?"
    instruction: "Send the setup and start an activity. If a device misses a command, set its delay again."
}
