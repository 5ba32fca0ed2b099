import "../components"

Step {
    title: "Your devices are ready"
    instruction: "Now the activities: say what you do, such as \"Watch DVD\", and one button on the remote switches all the devices for it."

    Paragraph { text: "Click Next to name your activities." }
}
