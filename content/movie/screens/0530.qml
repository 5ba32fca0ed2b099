import QtQuick
import QtQuick.Layouts
import "../components"

TrialStep {
    title: `Does your ${device} change to each input?`
    instruction: "Switch it on, put it on the first input by hand, and point the plugged-in remote at it. "
                 + "Try each input, then say below how it went."
    tall: true

    onShown: inputs.pick(0)

    PickList {
        id: inputs
        objectName: "inputs"
        entries: Movie.family("li", 20).filter(name => name)
        emptyText: "No inputs are listed."
        onPicked: index => {
            current = index
            Movie.send("li_sele", index)
        }
    }
    RowLayout {
        spacing: Style.gap

        PushButton { text: "Try this input"; verb: "cb_test" }
        Label { objectName: "status"; Layout.fillWidth: true; text: Movie.get("ls_btxt"); color: Style.softInk }
        Label { text: "Pause between presses, in milliseconds" }
        TextBox {
            Layout.fillWidth: false
            variable: "ls_dely"
            validator: RegularExpressionValidator { regularExpression: /\d{0,5}/ }
        }
    }
}
