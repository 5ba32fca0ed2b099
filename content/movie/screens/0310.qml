import "../components"

Step {
    title: `Set up "${device}"`
    instruction: "Click Next to begin. What you tell about a device is asked only once."

    // The text comes broken into lines for a narrower page.
    Paragraph { text: Movie.get("ls_txt1").replace(/ \n/g, " "); color: Style.ink }

    aside: DeviceProgress { title: "Your activities" }
}
