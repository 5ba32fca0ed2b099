import QtQuick.Layouts
import "../components"

Step {
    title: "Tune up your activities"
    instruction: "Choose what to look at. The activity picked here is the one whose steps are shown."

    RowLayout {
        spacing: Style.gap

        Label { text: "Activity" }
        DropDown {
            objectName: "activities"
            entries: Movie.list("ls_dlst")
            current: 0
            onPicked: (index, entry) => {
                current = index
                Movie.send("li_sele", entry)
            }
        }
    }
    Paragraph {
        objectName: "steps"
        text: Movie.list("ls_dlst").length === 0 ? "This setup has no activities yet."
                                                 : Movie.get("ls_text").replace(/\r/g, " · ") || "No steps yet."
        color: Style.softInk
    }
    ChoiceGroup {
        columns: 2
        choices: ["Power of the activities", "Power report", "Power-on delay of a device", "Inputs of the activities",
                  "Input report", "Devices with inputs to switch", "Steps of this activity",
                  "Device that this activity works", "Volume keys", "SYSTEM OFF button"]
    }
}
