import "../components"

Step {
    id: step

    // The demonstration leaves this screen only with the check's value.
    readonly property string check: Movie.flag("ls_demo") ? (Movie.flag("ls_dont") ? "1" : "0") : ""

    title: "Before you leave"
    instruction: "Choose what to do with this setup."

    MenuTile { text: "Save and exit"; detail: "Keep the setup in a file on this computer."; picture: "server"; verb: "cb_save"; argument: step.check }
    MenuTile { text: "Archive"; detail: "Hand the setup in under a log-in name."; picture: "globe"; verb: "cb_arch"; argument: step.check }
    CheckBox { visible: Movie.flag("ls_demo"); text: "Don't show this screen again"; variable: "ls_dont" }
}
