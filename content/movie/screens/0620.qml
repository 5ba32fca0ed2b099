import QtQuick.Layouts
import "../components"

Step {
    id: step

    // The steps in the order in which they run, as one list separated by "|".
    readonly property var steps: Movie.list("ls_dlst")
    // The demonstration lists the devices of the activity instead.
    readonly property bool devices: Movie.flag("ls_demo")

    function store(list) { Movie.set("ls_dlst", list.join("|")) }

    function move(distance) {
        const list = steps.slice()
        const [moved] = list.splice(picked.current, 1)
        list.splice(picked.current + distance, 0, moved)
        store(list)
        picked.current += distance
    }

    function remove() {
        store(steps.filter((_, index) => index !== picked.current))
        picked.current = Math.min(picked.current, steps.length - 1)
    }

    title: device ? `The steps of "${device}"` : "The steps of the activity"
    instruction: devices ? "The activity uses these devices. Put them in order, or add a button or a pause."
                         : "The remote runs these from the top when the activity starts. Put them in order, remove or add some."
    answer: Movie.get("ls_dlst")
    tall: true

    RowLayout {
        spacing: Style.margin

        PickList {
            id: picked
            objectName: "steps"
            entries: step.devices ? step.steps : step.steps.map((text, index) => `${index + 1}.  ${text}`)
            emptyText: step.devices ? "There are no devices yet." : "No steps yet."
            current: 0
            onPicked: index => current = index
        }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop
            spacing: Style.gap

            PushButton { text: "Move up"; enabled: picked.current > 0; onClicked: step.move(-1) }
            PushButton { text: "Move down"; enabled: picked.current < step.steps.length - 1; onClicked: step.move(1) }
            PushButton { text: "Remove"; enabled: picked.current >= 0 && picked.current < step.steps.length; onClicked: step.remove() }
            PushButton { text: "Add a button"; verb: "cb_addn" }
            PushButton { text: "Add a pause"; verb: "cb_addd" }
        }
    }
}
