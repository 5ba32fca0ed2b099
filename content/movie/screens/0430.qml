import "../components"

Step {
    function remove(row) {
        Movie.set(Movie.slot("li", row), "")
        Movie.send("cb_dele")
    }

    title: `Which inputs does your ${device} have?`
    instruction: "Type the name of each input, as the device shows it. If one button steps through them, list them all."

    NameList {
        family: "li"
        count: 20
        rows: 7
        examples: ["e.g. Antenna", "e.g. HDMI 1", "e.g. HDMI 2"]
        actions: [{ text: "✕", name: "Remove", action: remove }]
    }
}
