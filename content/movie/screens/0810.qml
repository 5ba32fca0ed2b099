import "../components"

DelayStep {
    title: "Are the pauses long enough?"
    instruction: "Start an activity with the plugged-in remote. If a device misses a command, set its delay again."
}
