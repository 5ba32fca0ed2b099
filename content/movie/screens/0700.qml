import "../components"

ReportStep {
    title: "How your devices are switched on and off"
    instruction: "Pick a device and click Next to set up its power again."
}
