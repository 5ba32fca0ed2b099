import "../components"

Step {
    title: `What brand is your ${device}?`
    instruction: "Type the brand or pick it from the list, then click Next."
    answer: Movie.get("ls_bran")
    tall: true

    SearchList {
        variable: "ls_bran"
        // Shown in alphabetical order, whatever the order of the catalogue.
        entries: Movie.list("ls_blst").sort((first, second) => {
            const [a, b] = [first.toUpperCase(), second.toUpperCase()]
            return a < b ? -1 : a > b ? 1 : 0
        })
        placeholderText: "Brand"
        emptyText: "No brand in the list is spelt like that. Click Next to look for a similar one, or to go on with this name."
    }

    aside: DeviceProgress {}
}
