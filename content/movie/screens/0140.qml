import "../components"

Step {
    title: `What brand is your ${device}?`
    instruction: "Type the brand or pick it from the list, then click Next."
    answer: Movie.get("ls_bran")
    tall: true

    SearchList {
        variable: "ls_bran"
        entries: Movie.list("ls_blst")
        placeholderText: "Brand"
        emptyText: "No brand in the list is spelt like that. Click Next to look for a similar one, or to go on with this name."
    }

    aside: DeviceProgress {}
}
