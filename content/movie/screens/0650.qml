import QtQuick
import QtQuick.Layouts
import "../components"

// The program keeps list places in "ls_brig", "ls_soff" and "ls_boff", and the values themselves in "ls_beep" and
// "ls_batt". The demonstration sends values and places of its own, with a clock and a contrast besides.
Step {
    id: step

    readonly property bool demonstration: Movie.flag("ls_demo")
    readonly property var percentages: [5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100]
    readonly property var seconds: [5, 10, 15, 20, 30, 40, 50, 60]

    // The last places of the program's lists repeat the last value.
    component Steps: DropDown {
        property string variable
        property var values: []
        property string unit

        objectName: variable
        entries: values.map(value => `${value} ${unit}`)
        current: Math.min(parseInt(Movie.get(variable)) || 0, values.length - 1)
        onPicked: index => Movie.set(variable, index)
    }

    component Choice: DropDown {
        property string variable
        property bool byPlace

        objectName: variable
        current: byPlace ? parseInt(Movie.get(variable)) : entries.indexOf(Movie.get(variable))
        onPicked: (index, entry) => Movie.set(variable, byPlace ? index : entry)
    }

    component OnOff: RowLayout {
        property alias text: label.text
        property alias variable: group.variable

        spacing: Style.gap

        Label { id: label; Layout.preferredWidth: 220 }
        ChoiceGroup { id: group; horizontal: true; choices: ["On", "Off"] }
    }

    title: "Settings of the remote"
    instruction: "These go to the remote at once, over the cable. Click Next to send them."

    GridLayout {
        visible: !step.demonstration
        columns: 2
        rowSpacing: Style.gap
        columnSpacing: Style.gap

        Label { text: "Display brightness" }
        Steps { variable: "ls_brig"; values: step.percentages; unit: "%" }
        Label { text: "Display goes dark after" }
        Steps { variable: "ls_soff"; values: step.seconds; unit: "seconds" }
        Label { text: "Key light goes off after" }
        Steps { variable: "ls_boff"; values: step.seconds; unit: "seconds" }
        Label { text: "Beep volume" }
        Choice { variable: "ls_beep"; entries: ["0", "1", "2", "3", "4", "5"] }
        Label { text: "Warn when the battery is down to" }
        Choice { variable: "ls_batt"; entries: Movie.list("ls_bals") }
    }
    OnOff { visible: !step.demonstration; text: "Option 1"; variable: "ls_rbt1" }
    OnOff { visible: !step.demonstration; text: "Option 2"; variable: "ls_rbt2" }
    OnOff { visible: !step.demonstration; text: "Option 3"; variable: "ls_rbt3" }

    GridLayout {
        visible: step.demonstration
        columns: 2
        rowSpacing: Style.gap
        columnSpacing: Style.gap

        Label { text: "Light" }
        Choice { variable: "ls_ligt"; entries: Movie.list("ls_lils"); byPlace: true }
        Label { text: "Brightness" }
        TextBox { variable: "ls_brig"; Layout.fillWidth: false; validator: IntValidator { bottom: 0; top: 100 } }
        Label { text: "Contrast" }
        TextBox { variable: "ls_cont"; Layout.fillWidth: false; validator: IntValidator { bottom: 0; top: 100 } }
        Label { text: "Clock" }
        RowLayout {
            TextBox { objectName: "hour"; variable: "ls_hour"; Layout.fillWidth: false; validator: IntValidator { bottom: 0; top: 23 } }
            Label { text: ":" }
            TextBox { objectName: "minute"; variable: "ls_minu"; Layout.fillWidth: false; validator: IntValidator { bottom: 0; top: 59 } }
        }
        Label { text: "Battery warning" }
        Choice { variable: "ls_batt"; entries: Movie.list("ls_bals"); byPlace: true }
    }
    Repeater {
        model: step.demonstration ? 4 : 0

        OnOff {
            required property int index

            text: `Option ${index + 1}`
            variable: `ls_rbt${index + 1}`
        }
    }
}
