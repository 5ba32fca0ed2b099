import "../components"

Step {
    title: "Welcome"
    instruction: "Setupmate teaches your remote to run everything in the room. Click Next to begin."

    Paragraph { text: "Have the brand and the model number of each device at hand, and keep the old remotes nearby." }
}
