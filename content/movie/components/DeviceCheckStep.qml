import QtQuick

// Asks of each device whether something works, in the families "de" and "sl": "1" where it does.
Step {
    id: step

    property string works: "It works"

    tall: true

    ChoiceRows { choices: [step.works, "Set it up again"] }
}
