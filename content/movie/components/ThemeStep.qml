import QtQuick
import QtQuick.Layouts

Step {
    id: step

    readonly property bool activities: Movie.get("ls_curr") === "2"
    readonly property string theme: activities ? "ls_acth" : "ls_dvth"
    readonly property string textSize: activities ? "ls_rbac" : "ls_rbdv"

    title: "Choose a theme"
    instruction: "Devices and activities each have their own. Click Next to choose the icons."
    tall: true

    ChoiceGroup {
        variable: "ls_curr"
        horizontal: true
        choices: ["Devices", "Activities"]
        onChosen: number => Movie.send(number === 1 ? "cb_devi" : "cb_acti")
    }
    Caption { text: "Theme" }
    PickList { entries: Movie.list("ls_thls"); variable: step.theme; focus: true }
    ChoiceGroup { variable: step.textSize; horizontal: true; choices: ["Small text", "Large text"] }

    aside: MenuPreview {
        activities: step.activities
        theme: Movie.get(step.theme)
        largeText: Movie.get(step.textSize) === "2"
    }
}
