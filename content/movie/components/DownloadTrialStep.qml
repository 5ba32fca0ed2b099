import QtQuick

// A trial for a device that cannot be seen from the computer.
TrialStep {
    id: step

    // What to do in front of the device.
    property string task

    instruction: "The test takes the place of what is on the remote, until you send your setup again."

    Paragraph { text: "1. Plug the remote in and send the test to it."; color: Style.ink }
    PushButton { text: "Send the test"; verb: "cb_send" }
    Paragraph { text: `2. Take the remote to your ${step.device}. ${step.task}`; color: Style.ink }
    Paragraph { text: "3. Come back, and say below how it went."; color: Style.ink }
}
