import QtQuick
import "../components"

ButtonStep {
    title: `How is your ${device} switched off?`
    instruction: "Click on the picture the button that switches it off."
    caption: "The button that switches it off"
    // What was picked on the screen before is the button that switches it on.
    Component.onCompleted: Movie.set(variable, "")
}
