import "../components"

Step {
    title: "Which device plays the sound?"
    instruction: "During an activity, the volume and mute keys will go to that device."

    ChoiceGroup {
        choices: ["My audio system\nA receiver or stereo plays the sound of everything.",
                  "My TV\nThe TV's own speakers play the sound.",
                  "It depends\nAsk me for each activity."]
    }

    aside: MenuPreview { activities: true }
}
