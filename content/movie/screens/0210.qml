import "../components"

Step {
    title: "How a list of code sets looks"
    instruction: "The program lists the code sets that send what the remote learned, and marks the likeliest. This one is only an example."
    tall: true

    PickList {
        entries: Movie.list("ls_clst")
        current: Movie.get("ls_work").split("|").indexOf("1")
        activeFocusOnTab: true
    }
}
