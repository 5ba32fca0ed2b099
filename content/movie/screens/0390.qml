import QtQuick
import "../components"

ButtonStep {
    title: `How is your ${device} switched off?`
    instruction: "If the button shown below is not the right one, click another on the picture."
    caption: "The button that switches it off"
    // What was picked on the screen before is the button that switches it on.
    Component.onCompleted: Movie.set(variable, "")
}
