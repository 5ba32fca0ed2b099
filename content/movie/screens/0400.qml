import QtQuick.Layouts
import "../components"

TrialStep {
    title: `Does your ${device} switch on and off?`
    instruction: "Point the plugged-in remote at the device and try both buttons. Then say below how it went."

    RowLayout {
        spacing: Style.gap

        MenuTile { text: "Switch on"; detail: "Start with the device off."; picture: "power"; verb: "cb_teon" }
        MenuTile { text: "Switch off"; detail: "Wait until it has fully started."; picture: "power"; verb: "cb_teof" }
    }
    Label { objectName: "status"; text: Movie.get("ls_btxt"); color: Style.softInk }
}
