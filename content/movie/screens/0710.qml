import "../components"

ReportStep {
    title: "How your devices change their inputs"
    instruction: "Pick a device and click Next to set up its inputs again."
}
