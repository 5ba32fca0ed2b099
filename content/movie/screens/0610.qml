import QtQuick.Layouts
import "../components"

ButtonStep {
    title: "Which button should the activity press?"
    instruction: "Pick the device, then click its button on the remote. It is added as the activity's last step."
    caption: "The button"
    answer: Movie.get("ls_text")
    variable: "ls_text"
    questions: RowLayout {
        spacing: Style.gap

        Label { text: "Device" }
        DropDown {
            objectName: "devices"
            entries: Movie.list("ls_dlst")
            // The demonstration names no device of the list, and shows the first.
            current: Math.max(entries.indexOf(Movie.get("ls_devi")), Movie.flag("ls_demo") ? 0 : -1)
            onPicked: (index, entry) => {
                Movie.set("ls_text", "")
                Movie.send("li_sele", entry)
            }
        }
    }
}
