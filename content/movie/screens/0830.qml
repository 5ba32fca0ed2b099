import QtQuick
import QtQuick.Layouts
import "../components"

Step {
    id: step

    // "de" holds the devices whose inputs are managed, "fl" the others. Each device is given a place in both.
    property var places: []

    title: "Which devices have inputs to switch?"
    instruction: "Tick each device that others are plugged into, such as a TV or a receiver. Activities will set its input for you."

    onShown: {
        const managed = Movie.used("de", 24).length
        const others = Movie.used("fl", 24).length
        places = Array.from({ length: Math.min(24, managed + others) }, (_, index) => ({
            managed: Movie.slot("de", index),
            other: Movie.slot("fl", index < managed ? others + index : index - managed)
        }))
    }

    GridLayout {
        flow: GridLayout.TopToBottom
        rows: 8

        Repeater {
            model: step.places

            CheckBox {
                required property var modelData

                Layout.preferredWidth: 1
                text: Movie.get(modelData.managed) || Movie.get(modelData.other)
                ticked: Movie.get(modelData.managed) !== ""
                background: Card {}
                onClicked: Movie.swap(modelData.managed, modelData.other)
            }
        }
    }
}
