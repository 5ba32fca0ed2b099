import QtQuick

Step {
    title: `What should "${device}" switch on?`
    instruction: "Choose On for every device that this activity needs, Off for any that would disturb it."
    tall: true

    ChoiceRows { choices: ["On", "Off", "Leave alone"] }
}
