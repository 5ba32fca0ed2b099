import "../components"

DownloadTrialStep {
    title: `Does your ${device} switch on and off?`
    task: "With the device off, press POWER ON on the display, then POWER OFF."
}
