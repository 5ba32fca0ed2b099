import QtQuick.Layouts
import "../components"

Step {
    title: device ? `Tune up "${device}"` : "Tune up an activity"
    instruction: "Choose what to correct in this activity."

    RowLayout {
        spacing: Style.gap

        Label { text: "Activity" }
        DropDown {
            objectName: "activities"
            entries: Movie.list("ls_dlst")
            current: entries.indexOf(Movie.get("ls_devi"))
            onPicked: (index, entry) => {
                current = index
                Movie.send("li_sele", entry)
            }
        }
    }
    Paragraph { objectName: "steps"; text: Movie.get("ls_text").replace(/\r/g, " · ") || "No steps yet."; color: Style.softInk }
    ChoiceGroup {
        choices: ["Power and inputs\nWalk through what it switches on and which inputs it selects.",
                  "Buttons\nThe device that it works, and its buttons.",
                  "Volume keys\nWhich device they go to.",
                  "SYSTEM OFF button\nWhich devices it switches off."]
    }
}
