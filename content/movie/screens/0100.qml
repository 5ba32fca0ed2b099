import QtQuick.Layouts
import "../components"

Step {
    id: step

    readonly property bool activities: Movie.get("ls_curr").startsWith("Activit")
    readonly property string icon: preview.selected < 0 ? "" : Movie.slot("fl", preview.selected)

    // The used place before or after the chosen one, in the order of the menu; -1 at either end.
    function neighbour(distance) {
        const used = Movie.used("de", 24)
        const place = used.indexOf(preview.selected)
        return place < 0 ? -1 : used[place + distance] ?? -1
    }

    // The program changes its own list only; the names and icons on show are moved here.
    function move(distance) {
        const from = preview.selected
        const to = neighbour(distance)
        if (to < 0)
            return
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
            PushButton { Layout.fillWidth: true; text: "Move up"; enabled: step.neighbour(-1) >= 0; onClicked: step.move(-1) }
            PushButton { Layout.fillWidth: true; text: "Move down"; enabled: step.neighbour(1) >= 0; onClicked: step.move(1) }
        }
    ]
}
