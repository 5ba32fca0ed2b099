import QtQuick

Step {
    title: "Keep this look for your activities?"
    instruction: "This is how your activities will appear on the remote."

    ChoiceGroup {
        choices: ["Keep this look\nYou can still change it later, from the main menu.",
                  "Choose my own now\nPick a theme, the text size and the icons."]
    }

    aside: MenuPreview { activities: true }
}
