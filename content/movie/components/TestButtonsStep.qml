import QtQuick
import QtQuick.Layouts

// The test of a device's buttons: a click on the picture sends the button's code, marks it as not working, or takes
// its function away.
Step {
    id: step

    // 1 test, 2 mark, 3 delete; only the screen reads it.
    readonly property int mode: modes.current || 1

    title: `Try the buttons of your ${device}`
    instruction: "Point the plugged-in remote at the device and click buttons on the picture. Mark those that did nothing: the next step learns them from the old remote control."

    ChoiceGroup {
        id: modes
        variable: "ls_tmod"
        choices: ["Try a button\nA click sends its code through the remote.",
                  "Mark a button that did not work\nA click puts a cross on it, or takes the cross off.",
                  "Take a button's function away\nFor a button that the device does not need."]
        Component.onCompleted: Movie.set(variable, 1)
    }
    PushButton { text: "Start over"; verb: "cb_star" }

    aside: RemotePicture {
        marking: step.mode === 2
        onClicked: number => {
            if (ownKeys.includes(labels[number - firstHardKey]))
                return
            if (step.mode === 1)
                Movie.send("ls_buno", number)
            else if (step.mode === 3)
                Movie.send("ls_deln", number)
        }

        readonly property var ownKeys: ["PAGE-", "PAGE+"]
    }
}
