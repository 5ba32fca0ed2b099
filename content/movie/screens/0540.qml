import "../components"

DownloadTrialStep {
    title: `Does your ${device} change to each input?`
    task: "Switch it on and put it on the first input by hand. Then press each input on the display."
}
