import QtQuick.Layouts
import "../components"

Step {
    title: `How must the power button of your ${device} be pressed?`
    instruction: "Some devices want a second press. Choose, then click Next to test again."

    Caption { text: "To switch it on" }
    ChoiceGroup { variable: "ls_rbt1"; horizontal: true; choices: ["Once", "Twice", "Once, and it is slow to start"] }
    Caption { text: "To switch it off" }
    ChoiceGroup { variable: "ls_rbt2"; horizontal: true; choices: ["Once", "Twice"] }
    Caption { text: "If that does not help"; Layout.topMargin: Style.gap }
    RowLayout {
        PushButton { text: "Choose other buttons"; verb: "cb_star" }
        PushButton { text: "Leave it for later"; verb: "cb_post" }
    }
}
