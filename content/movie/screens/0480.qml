import QtQuick.Layouts
import "../components"

Step {
    id: step

    readonly property var rows: Movie.used("li", 20)

    function move(distance) {
        Movie.swap(Movie.slot("li", rows[list.current]), Movie.slot("li", rows[list.current + distance]))
        list.current += distance
    }

    title: `In what order does your ${device} offer its inputs?`
    instruction: "The remote counts presses to reach an input, so the order must be the device's own."
    tall: true

    PickList {
        id: list
        objectName: "inputs"
        entries: step.rows.map(row => Movie.get(Movie.slot("li", row)))
        current: 0
        emptyText: "No inputs are listed. Go back to name them."
        onPicked: index => current = index
    }
    RowLayout {
        PushButton { text: "Move up"; enabled: list.current > 0; onClicked: step.move(-1) }
        PushButton { text: "Move down"; enabled: list.current < step.rows.length - 1; onClicked: step.move(1) }
    }
}
