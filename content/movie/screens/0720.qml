import QtQuick.Layouts
import "../components"

Step {
    id: step

    // The row after the last device says "<NONE>".
    function rowsOf(family) { return Movie.family(family, 21).filter(name => name) }

    title: "Which devices show the picture and play the sound?"
    instruction: "Activities set the inputs of these two. Pick the last entry where there is no such device."
    tall: true

    GridLayout {
        columns: 2
        columnSpacing: Style.margin
        rowSpacing: Style.gap

        Caption { text: "The picture"; Layout.preferredWidth: 1 }
        Caption { text: "The sound"; Layout.preferredWidth: 1 }
        PickList {
            objectName: "picture"
            Layout.preferredWidth: 1
            entries: step.rowsOf("li").map(name => name === "<NONE>" ? "None" : Movie.oneLine(name))
            current: Movie.get("ls_left") === "" ? -1 : parseInt(Movie.get("ls_left"))
            onPicked: index => Movie.set("ls_left", index)
        }
        PickList {
            objectName: "sound"
            Layout.preferredWidth: 1
            entries: step.rowsOf("ri").map(name => name === "<NONE>" ? "None" : Movie.oneLine(name))
            current: Movie.get("ls_rigt") === "" ? -1 : parseInt(Movie.get("ls_rigt"))
            onPicked: index => Movie.set("ls_rigt", index)
        }
    }
}
