import QtQuick.Layouts
import "../components"

Step {
    id: step

    readonly property bool activities: Movie.get("ls_curr").startsWith("Activit")
    readonly property string icon: preview.selected < 0 ? "" : Movie.slot("fl", preview.selected)

    // The program changes its own list only; the names and icons on show are moved here.
    function move(distance) {
        const from = preview.selected
        const to = from + distance
        Movie.set("ls_sour", from)
        Movie.set("ls_targ", to)
        for (const family of ["de", "fl"])
            Movie.swap(Movie.slot(family, from), Movie.slot(family, to))
        preview.selected = to
        Movie.send("li_swit")
    }

    title: "Choose the icons"
    instruction: preview.selected < 0 ? `There are no ${activities ? "activities" : "devices"} yet.`
                                      : "Click a button on the remote, then the icon that it should have."
    tall: true

    onShown: preview.selected = Movie.used("de", 24)[0] ?? -1

    ChoiceGroup {
        horizontal: true
        choices: ["Devices", "Activities"]
        numbers: [2, 1]
        onChosen: number => Movie.send(`cb_rbt${number}`)
    }
    Caption { text: step.icon ? `Icon for ${Movie.oneLine(Movie.get(Movie.slot("de", preview.selected)))}` : "Icons" }
    IconGrid {
        names: Movie.list("ls_sugg").concat(Movie.list("ls_rela"))
        current: step.icon && Movie.get(step.icon)
        focus: true
        onPicked: name => { if (step.icon) Movie.set(step.icon, name) }
    }

    aside: [
        MenuPreview { id: preview; activities: step.activities; interactive: true; onClicked: number => selected = number },
        RowLayout {
            PushButton { Layout.fillWidth: true; text: "Move up"; enabled: preview.selected > 0; onClicked: step.move(-1) }
            PushButton {
                Layout.fillWidth: true
                text: "Move down"
                enabled: preview.selected >= 0 && preview.selected < 23
                onClicked: step.move(1)
            }
        }
    ]
}
