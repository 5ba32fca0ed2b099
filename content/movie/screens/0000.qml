import "../components"

Step {
    title: "Before you leave"
    instruction: "Choose what to do with this setup."

    MenuTile { text: "Save and exit"; detail: "Keep the setup in a file on this computer."; picture: "server"; verb: "cb_save" }
    MenuTile { text: "Archive"; detail: "Hand the setup in under a log-in name."; picture: "globe"; verb: "cb_arch" }
}
