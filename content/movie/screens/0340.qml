import QtQuick.Layouts
import "../components"

Step {
    title: `Is "${device}" right?`
    instruction: "This is what the remote will do when you press the activity's button."
    tall: true

    RowLayout {
        spacing: Style.margin

        PickList {
            entries: Movie.list("ls_stls").map((text, index) => `${index + 1}.  ${text}`)
            emptyText: "Nothing yet."
            activeFocusOnTab: false
        }
        ChoiceGroup {
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            choices: ["Yes, it is done\nYou can still change it later, under Tune up.",
                      "Add a step\nPress one more button, or wait a while.",
                      "Start this activity again\nThrow these steps away."]
        }
    }
}
