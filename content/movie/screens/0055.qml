import "../components"

DeviceNamesStep {
    function remove(row) {
        Movie.set(Movie.slot("de", row), "")
        Movie.send("lb_exit", Movie.slot("de", row))
    }

    actions: [
        { text: "Import", name: "Import device", action: row => Movie.send("lb_brow", Movie.slot("de", row)) },
        { text: "✕", name: "Remove device", action: remove }
    ]
}
