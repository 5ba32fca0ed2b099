import "../components"

Step {
    title: "Your tune-up is done"
    instruction: "Click Next to go back to the main menu. Send the setup to the remote to try your changes."

    Paragraph { text: "You can come back to Tune up whenever something does not work as it should." }
}
